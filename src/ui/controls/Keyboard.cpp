// The keys of the drive view: camera, memories, laser and headlights. Each
// press acts once; holding a key does not repeat it.
#include "ui/DrivePanel.h"

#include "link/RobotLink.h"
#include "ui/CameraPanel.h"
#include "ui/StatusPanel.h"

#include <QKeyEvent>
#include <QSlider>
#include <QWidget>

bool DrivePanel::eventFilter(QObject *watched, QEvent *event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (isKey && keyPreview) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == window)
            previewKey(*static_cast<QKeyEvent *>(event));
    }
    return false;
}

void DrivePanel::previewKey(const QKeyEvent &key)
{
    if (key.isAutoRepeat())
        return;
    // The X server repeats a held key as a release and a press with the same
    // time stamp, and they come marked as repeats only when both were queued
    // together; a press that pairs with the last release is such a repeat and
    // leaves the keyboard as it was before that release. An event without a
    // time stamp pairs with nothing.
    const bool pairsWithLastRelease =
        key.timestamp() != 0 && key.timestamp() == lastKeyRelease.timestamp && key.key() == lastKeyRelease.key;
    if (key.type() == QEvent::KeyRelease) {
        if (!pairsWithLastRelease) // not the same release passed on to a parent widget
            lastKeyRelease = {key.key(), key.timestamp(), keyHeld};
        FormKeyUp();
    } else if (pairsWithLastRelease) {
        keyHeld = lastKeyRelease.keyHeldBefore;
    } else if (!key.text().isEmpty()) {
        FormKeyDown(key.text().at(0));
    }
}

void DrivePanel::FormKeyDown(QChar key)
{
    if (keyHeld)
        return;
    switch (key.toLower().unicode()) {
    case u'w': camera->TiltUpClick(); break;
    case u's': camera->TiltDownClick(); break;
    case u'a': camera->PanLeftClick(); break;
    case u'd': camera->PanRightClick(); break;
    case u'c': camera->CenterClick(); break;
    case u'1':
    case u'2':
    case u'3': camera->recallCameraMemory(key.digitValue()); break;
    case u'l':
        link.statusBarDisplay(QStringLiteral("Laser Toggle "), true);
        link.laserToggle();
        break;
    case u'h': status->headLightButtonClick(); break;
    default: break;
    }
    keyHeld = true;
}

void DrivePanel::FormKeyUp()
{
    keyHeld = false;
}
