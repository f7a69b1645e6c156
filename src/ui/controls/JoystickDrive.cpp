// Driving with a game controller: the stick is a second hand on the drive
// pad (its place becomes the two wheel demands the drive tick sends), and
// the buttons aim the camera and switch the accessories.
#include "ui/JoystickDrive.h"

#include "link/RobotLink.h"
#include "ui/CameraPanel.h"
#include "ui/controls/JoystickDevice.h"
#include "ui/DrivePanel.h"
#include "ui/StatusPanel.h"
#include "wire/controls/JoystickDriving.h"
#include "wire/controls/PadMarker.h"
#include "wire/settings/ControllerSettings.h"

#include <QApplication>
#include <QPushButton>

JoystickDrive::JoystickDrive(const Platform &platform, RobotLink &link, const ControllerSettings &settings,
                             DrivePanel *drive, CameraPanel *camera, StatusPanel *status, const QPushButton *SignIn)
    : platform(platform), link(link), settings(settings), pad(drive), camera(camera), status(status), SignIn(SignIn)
{
}

TJoystickDevice &JoystickDrive::watch()
{
    if (!JoystickDevice1)
        createJoystick();
    return *JoystickDevice1;
}

void JoystickDrive::forgetStickPlace()
{
    lastJoyX = lastJoyY = 0;
}

void JoystickDrive::createJoystick()
{
    JoystickDevice1 = new TJoystickDevice(platform, this);
    connect(JoystickDevice1, &TJoystickDevice::OnMove, this, &JoystickDrive::JoyStickMove);
    connect(JoystickDevice1, &TJoystickDevice::OnButtonDown, this, &JoystickDrive::JoyStickButtonDown);
    connect(JoystickDevice1, &TJoystickDevice::OnLost, this, [this] { status->hideJoystick(); });
    connect(JoystickDevice1, &TJoystickDevice::OnLog, &link, &RobotLink::writelogfile);
    JoystickDevice1->setAdvanced(true);
}

void JoystickDrive::JoyStickMove(TJoystickDevice *, const TJoyRelPos &JoyPos, TJoyButtons)
{
    // a box, dialog or menu over the window has the operator's attention
    if (!link.state().sessionOpen || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    const StickDrive drive = stickDrive(JoyPos.X, JoyPos.Y, lastJoyX, lastJoyY, settings.padSensitivity);
    if (!drive.acted)
        return; // the same place again
    lastJoyX = JoyPos.X;
    lastJoyY = JoyPos.Y;
    pad->showStickMarker(joystickMarkerPosition(drive.padPoint));
    // The demands are taken before the stops go out, so a stop that fails
    // cannot leave the demands of a stick that has come back to rest.
    link.setWheelDemands(drive.demands.left, drive.demands.right);
    if (drive.stops) {
        link.sendData(StopCommand, 0);
        link.sendData(StopCommand, 0);
    }
}

void JoystickDrive::JoyStickButtonDown(TJoystickDevice *, TJoyButtons Buttons)
{
    for (const JoystickAction action : joystickButtonActions(Buttons)) {
        switch (action) {
        case JoystickAction::TiltDown: camera->TiltDownClick(); break;
        case JoystickAction::PanRight: camera->PanRightClick(); break;
        case JoystickAction::PanLeft: camera->PanLeftClick(); break;
        case JoystickAction::TiltUp: camera->TiltUpClick(); break;
        case JoystickAction::ToggleLaser: link.laserToggle(); break;
        case JoystickAction::CentreCamera: camera->CenterClick(); break;
        case JoystickAction::HeadlightStep: status->headLightButtonClick(); break;
        case JoystickAction::SignIn:
            // as the Sign In button itself: never a second attempt on top of
            // a running one or of a session, nor under a box, dialog or menu
            if (SignIn->isEnabled() && !SignIn->isHidden() && !QApplication::activeModalWidget() &&
                !QApplication::activePopupWidget())
                emit signInWanted();
            break;
        }
    }
}
