// Aiming the head's pan/tilt mount. The two bars are the one place the
// camera position lives: every way of aiming only moves a bar, and each real
// change of a bar sends exactly one camera command.
#include "ui/CameraPanel.h"

#include "link/RobotLink.h"
#include "wire/controls/CameraCommands.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>

void CameraPanel::panBarChange()
{
    try {
        link.sendData(panCommand(panBar->value()), 0);
    } catch (const std::exception &) {
        // the bar keeps its place; the next change brings the robot along
    }
}

void CameraPanel::tiltBarChange()
{
    try {
        link.sendData(tiltCommand(tiltBar->value()), 0);
    } catch (const std::exception &) {
    }
}

void CameraPanel::setCamera(int tilt, int pan)
{
    tiltBar->setValue(clampCameraPosition(tilt));
    panBar->setValue(clampCameraPosition(pan));
}

void CameraPanel::PanLeftClick()
{
    panBar->setValue(clampCameraPosition(panBar->value() - 1));
}

void CameraPanel::PanRightClick()
{
    panBar->setValue(clampCameraPosition(panBar->value() + 1));
}

void CameraPanel::TiltUpClick()
{
    tiltBar->setValue(clampCameraPosition(tiltBar->value() - 1));
}

void CameraPanel::TiltDownClick()
{
    tiltBar->setValue(clampCameraPosition(tiltBar->value() + 1));
}

void CameraPanel::CenterClick()
{
    panBar->setValue(45);
    tiltBar->setValue(45);
}

void CameraPanel::recallCameraMemory(int slot)
{
    const CameraMemory &memory = cameraMemories[size_t(slot - 1)];
    setCamera(memory.tilt, memory.pan);
    link.statusBarDisplay(QStringLiteral("Recalled camera position M%1").arg(slot), true);
}

void CameraPanel::memoryButtonDown(int slot)
{
    mTimer->start();
    memoryButtonHeld = slot;
}

void CameraPanel::memoryButtonUp(int slot)
{
    if (slot != memoryButtonHeld)
        return; // a release whose press went elsewhere
    if (mTimer->isActive()) {
        recallCameraMemory(slot);
    } else if (memorySlotPressed == slot) {
        // Only a completed hold marks a slot for the robot list, so a recall
        // never carries this robot's memories into the next robot's entry.
        cameraMemories[size_t(slot - 1)] = {tiltBar->value(), panBar->value()};
        memoriesToSave(); // stores the memories with the robot
        memorySlotPressed = 0;
    }
    mTimer->stop();
    memoryButtonHeld = 0;
}

void CameraPanel::mTimerTimer()
{
    mTimer->stop();
    memorySlotPressed = memoryButtonHeld;
    link.statusBarDisplay(QStringLiteral("Saved camera position to M") + QString::number(memorySlotPressed), true);
}

bool CameraPanel::eventFilter(QObject *watched, QEvent *event)
{
    const std::array<QPushButton *, 3> memories{M1, M2, M3};
    const auto found = std::find(memories.begin(), memories.end(), watched);
    if (found == memories.end())
        return false;
    QPushButton *button = *found;
    const int slot = int(found - memories.begin()) + 1;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // a quick second press is a press too
        button->setDown(true);
        memoryButtonDown(slot);
        return true;
    case QEvent::MouseButtonRelease:
        button->setDown(false);
        memoryButtonUp(slot);
        return true;
    case QEvent::MouseMove: return true; // sliding off a held button neither recalls nor lets go
    default: return false;
    }
}

void CameraPanel::centrePan()
{
    if (panBar->value() != 45)
        panBar->setValue(45);
}
