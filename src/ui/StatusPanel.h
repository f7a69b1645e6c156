#pragma once
#include <QObject>
#include <array>

#include "wire/link/ReportDecoding.h"

class Picture;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;
class RobotLink;

// The status bar along the window's lower edge: the link's status line, the
// joystick indicator, the accessory buttons (headlights, laser, remote
// charging), the round trip's delay, the battery and the wireless network.
// Its controls are made on the window's client area, where the form has them.
class StatusPanel : public QObject {
    Q_OBJECT

public:
    StatusPanel(RobotLink &link, QWidget *client);

    // Follows the link's status line, accessories and reports (ui/LinkFollowing.cpp).
    void followLink();
    // The status bar reaches the window's lower edge, whatever frame the
    // desktop draws around the window.
    void fitStatusBar(int windowHeight);
    // The accessory buttons' places as the form has them, for the views.
    void rememberButtonPlaces();

    // the views (ui/Views.cpp)
    void enableDriveView(bool tableTop, bool joystickShown, bool headlightsPresent, int windowHeight);
    void disableDriveView(int windowHeight);
    // the battery and the wireless network appear with the robot's reports
    void hideReports();
    void hideWireless();
    void hideJoystick();

    // the accessory buttons (ui/AccessoryButtons.cpp)
    void headLightButtonClick();
    void LaserButtonClick();
    void CharginButtonClick();

private:
    RobotLink &link;

    // ui/Form.cpp
    void createStatusBar(QWidget *client);
    void placeRightHandGroup(int shift);
    void placeSignInPositions();

    // ui/LinkFollowing.cpp
    void showAccessories();
    void showLinkSilence(qint64 seconds);
    void showLinkAnswering();
    void emptyBattery();
    void showBatteryPictures(int level, bool charging, bool absent);
    void showBattery(const BatteryReport &report);
    void showWireless(const WirelessReport &report, int picture);

    QFrame *Panel1 = nullptr;
    QLabel *statusBarLabel;
    Picture *Image5; // joystick indicator
    QFrame *Shape1;
    QFrame *Shape2;
    QFrame *Shape3;
    QFrame *Shape4;
    QFrame *seperator1;
    QFrame *separator2;
    QToolButton *chargingButton;
    QToolButton *laserButton;
    QToolButton *headLightButton;
    QLabel *connectionDelayLabel;
    QFrame *Panel2; // battery indicator
    std::array<Picture *, 7> batt;
    Picture *battCharging;
    Picture *battNotPresent;
    QFrame *wifipanel; // wireless indicator
    std::array<Picture *, 5> wifi;
    Picture *wifiEth;

    static constexpr int StatusBarHeight = 29; // as designed
    // the status bar buttons' places as the form has them, for the views
    int savedChargingLeft = 361;
    int savedLaserLeft = 388;
    int savedHeadLightLeft = 417;
};
