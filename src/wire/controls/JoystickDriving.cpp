#include "wire/controls/JoystickDriving.h"

#include <cmath>

namespace {

bool withinDeadZone(double x, double y)
{
    return std::abs(x) <= StickDeadZone && std::abs(y) <= StickDeadZone;
}

} // namespace

StickDrive stickDrive(double x, double y, double lastX, double lastY, int padSensitivity)
{
    const bool centred = withinDeadZone(x, y);
    // A held stick is reported again and again with the same position, and a
    // resting one wanders about its centre.
    if ((x == lastX && y == lastY) || (centred && withinDeadZone(lastX, lastY)))
        return {};
    StickDrive drive;
    drive.acted = true;
    drive.padPoint = centred ? joystickPadPoint(0, 0) : joystickPadPoint(x, y);
    drive.stops = centred;
    drive.demands = padToWheels(drive.padPoint.x(), drive.padPoint.y(), padSensitivity);
    return drive;
}

QList<JoystickAction> joystickButtonActions(TJoyButtons buttons)
{
    QList<JoystickAction> actions;
    const auto pressed = [&](TJoyButton button, JoystickAction action) {
        if (buttons.contains(button))
            actions << action;
    };
    pressed(1, JoystickAction::TiltDown);
    pressed(2, JoystickAction::PanRight);
    pressed(3, JoystickAction::PanLeft);
    pressed(4, JoystickAction::TiltUp);
    pressed(5, JoystickAction::ToggleLaser);
    pressed(6, JoystickAction::CentreCamera);
    if (buttons.contains(7) || buttons.contains(9) || buttons.contains(10))
        actions << JoystickAction::HeadlightStep;
    pressed(8, JoystickAction::SignIn);
    return actions;
}
