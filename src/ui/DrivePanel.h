#pragma once
#include <QObject>
#include <QPoint>

#include "link/platform/Platform.h"

class CameraPanel;
class Picture;
class QEvent;
class QFrame;
class QKeyEvent;
class QMouseEvent;
class QPushButton;
class QWidget;
class RobotLink;
class StatusPanel;
struct ControllerSettings;

// Driving in the drive view: the pad (Image1) with its marker and the
// proximity bars over it, the keyboard control, and End (Disconnect). Its
// controls are made on the window's client area where the form has them;
// the keys act on the camera and status panels the window gives it.
class DrivePanel : public QObject {
    Q_OBJECT

public:
    DrivePanel(const Platform &platform, RobotLink &link, const ControllerSettings &settings, QWidget *client);
    ~DrivePanel() override;

    bool dragging() const { return padDragging; }
    bool keysPreviewed() const { return keyPreview; }
    // The panels the keys act on.
    void keysActOn(CameraPanel *camera, StatusPanel *status);
    // End between before and after in the window's tab order.
    void placeInTabOrder(QWidget *before, QWidget *after);

    // the views (ui/Views.cpp)
    void enableDriveView(int shift, bool tableTop);
    void disableDriveView();
    // The stick's place on the pad (controls/JoystickDrive.cpp).
    void showStickMarker(QPoint at);
    // the robot's proximity readings over the pad (ui/LinkFollowing.cpp)
    void showProximity();

    // controls/DrivePad.cpp
    void PadMouseDown(QMouseEvent *event);
    void PadMouseMove(QMouseEvent *event);
    void PadMouseUp(QMouseEvent *event);
    // Ends a drag without the operator's release and zeroes the wheel
    // demands; sends nothing (the session or the view is changing).
    void letGoOfPad();
    // A held pad lost the pointer: the release's stops, demands zero.
    void padPointerLost();
    void DisconnectClick(); // ui/LinkFollowing.cpp

    // controls/Keyboard.cpp: every key event of the window in the drive
    // view, presses and releases for FormKeyDown and FormKeyUp, a held key's
    // repeats left out.
    void previewKey(const QKeyEvent &key);
    void FormKeyDown(QChar key);
    void FormKeyUp();

signals:
    // the pad let go: the wheel demands are zero
    void padLetGo();

protected:
    // the drive view's keys reach the keyboard control whatever has the focus
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Platform platform;
    RobotLink &link;
    const ControllerSettings &settings;
    CameraPanel *camera = nullptr;
    StatusPanel *status = nullptr;
    QWidget *window; // whose keys are previewed

    bool padDragging = false;
    QPoint padAnchorPoint; // where the pointer goes on press and returns on release
    bool keyHeld = false;  // a key acted and has not been released yet
    // The last key release seen, to tell the X server's repeats of a held
    // key (a release and a press at the same instant) from new presses.
    struct KeyRelease {
        int key = 0;
        quint64 timestamp = 0;
        bool keyHeldBefore = false;
    } lastKeyRelease;
    bool keyPreview = true; // keys reach the keyboard control whatever has the focus

    void createDriveArea(QWidget *client); // ui/Form.cpp
    void showProximityBar(QFrame *bar, int sensor, int left);

    Picture *Image1; // drive pad
    Picture *Image4; // pad marker
    QFrame *shLeft;  // proximity bars over the pad
    QFrame *shRight;
    QFrame *shBottom;
    QPushButton *Disconnect;
};
