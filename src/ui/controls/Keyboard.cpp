// The keys of the drive view: camera, memories, laser and headlights. Each
// press acts once; holding a key does not repeat it.
#include "ui/TForm2.h"

#include <QKeyEvent>
#include <QSlider>

void TForm2::previewKey(const QKeyEvent &key)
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

void TForm2::FormKeyDown(QChar key)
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

void TForm2::FormKeyUp()
{
    keyHeld = false;
}
