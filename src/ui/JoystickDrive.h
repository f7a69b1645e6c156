#pragma once
#include <QObject>

#include "link/platform/Platform.h"
#include "wire/controls/JoystickTypes.h"

class CameraPanel;
class DrivePanel;
class QPushButton;
class RobotLink;
class StatusPanel;
class TJoystickDevice;
struct ControllerSettings;

// Driving with a game controller: it owns the device (TJoystickDevice),
// made when first watched, and its handlers; the stick drives as a second
// hand on the drive panel's pad, the buttons act on the camera and status
// panels and sign in as the Sign In button would.
class JoystickDrive : public QObject {
    Q_OBJECT

public:
    JoystickDrive(const Platform &platform, RobotLink &link, const ControllerSettings &settings, DrivePanel *drive,
                  CameraPanel *camera, StatusPanel *status, const QPushButton *SignIn);

    // the game controller, null until first watched
    TJoystickDevice *device() const { return JoystickDevice1; }
    // The game controller, made (and watched) on the first call.
    TJoystickDevice &watch();
    // The pad let go: the stick is followed afresh, wherever it is.
    void forgetStickPlace();

    // controls/JoystickDrive.cpp
    void JoyStickMove(TJoystickDevice *Sender, const TJoyRelPos &JoyPos, TJoyButtons Buttons);
    void JoyStickButtonDown(TJoystickDevice *Sender, TJoyButtons Buttons);

signals:
    // the joystick's sign-in button, while the Sign In button could be pressed
    void signInWanted();

private:
    const Platform platform;
    RobotLink &link;
    const ControllerSettings &settings;
    DrivePanel *pad; // where the stick's marker shows
    CameraPanel *camera;
    StatusPanel *status;
    const QPushButton *SignIn;

    TJoystickDevice *JoystickDevice1 = nullptr; // the game controller, from the window's first showing on
    double lastJoyX = 0;                        // the stick's place last acted on
    double lastJoyY = 0;

    void createJoystick();
};
