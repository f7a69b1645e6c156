#pragma once
#include <QObject>
#include <array>
#include <functional>

#include "wire/controls/CameraMemory.h"

class QEvent;
class QFrame;
class QPushButton;
class QSlider;
class QTimer;
class QWidget;
class RobotLink;

// The camera panel of the drive view: the pan and tilt bars, the buttons
// that step and centre the camera, and the three memories M1-M3 (a click
// recalls one, a hold of mTimer's time saves the camera's place in it).
// Its frame Panel3 is made on the window's client area where the form has it.
class CameraPanel : public QObject {
    Q_OBJECT

public:
    CameraPanel(RobotLink &link, QWidget *client);

    // The camera's memories of the robot signed in to.
    std::array<CameraMemory, 3> &memories() { return cameraMemories; }
    // the slot whose hold completed, to be stored with the robot; 0 for none
    int savingSlot() const { return memorySlotPressed; }
    // the memory button held now, 0 for none
    int heldSlot() const { return memoryButtonHeld; }
    const QTimer &holdTimer() const { return *mTimer; }
    // Stores the memories with the robot, when a hold has marked a slot; the
    // window fills it in (it writes the robot list).
    std::function<void()> memoriesToSave;

    // the views (ui/Views.cpp)
    void enableDriveView(int shift, bool panPresent);
    void disableDriveView();
    // the link wants the camera looking ahead
    void centrePan();

    // controls/CameraPanel.cpp
    void panBarChange();
    void tiltBarChange();
    void PanLeftClick();
    void PanRightClick();
    void TiltUpClick();
    void TiltDownClick();
    void CenterClick();
    void recallCameraMemory(int slot);
    void memoryButtonDown(int slot);
    void memoryButtonUp(int slot);
    void mTimerTimer();

protected:
    // the memory buttons' presses by any mouse button
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RobotLink &link;
    std::array<CameraMemory, 3> cameraMemories;
    int memorySlotPressed = 0; // a held memory button whose hold completed: saved on release
    int memoryButtonHeld = 0;  // the memory button held now, 0 for none

    void createCameraPanel(QWidget *client); // ui/Form.cpp
    void setCamera(int tilt, int pan);

    QTimer *mTimer; // camera memory hold
    QFrame *Panel3;
    QSlider *panBar;
    QSlider *tiltBar;
    QPushButton *TiltUp;
    QPushButton *PanLeft;
    QPushButton *Center;
    QPushButton *PanRight;
    QPushButton *TiltDown;
    QPushButton *M1;
    QPushButton *M2;
    QPushButton *M3;
};
