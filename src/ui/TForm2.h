#pragma once
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "link/platform/Platform.h"
#include "link/RobotLink.h"
#include "ui/CameraPanel.h"
#include "ui/DrivePanel.h"
#include "ui/JoystickDrive.h"
#include "ui/SignInPanel.h"
#include "ui/StatusPanel.h"
#include "wire/contacts/RobotList.h"
#include "wire/controls/CameraMemory.h"
#include "wire/controls/JoystickTypes.h"
#include "wire/settings/SettingsStore.h"

class Picture;
class QMenu;
class QPushButton;
class QTimer;
class TOKRightDlg;
class TPagesDlg;
class TchangePasswordForm;
class TwifiDialog;
struct BoxRequest;

// The main window, a shell around its panels: it makes them where the form
// has their controls, wires what one needs of another, switches between the
// sign-in view and the drive view, and keeps the menus, the dialogs and the
// start-up. It works on the robot link and the two stores (the robot list,
// the settings), which the Application owns, and follows the link's session.
class TForm2 : public QMainWindow {
    Q_OBJECT

public:
    TForm2(const Platform &platform, RobotList &robots, SettingsStore &settingsStore, RobotLink &link,
           QWidget *parent = nullptr);
    ~TForm2() override;

    // --- the panels ---
    SignInPanel &signInPanel() { return *signIn; }
    StatusPanel &statusPanel() { return *status; }
    CameraPanel &cameraPanel() { return *camera; }
    DrivePanel &drivePanel() { return *drive; }
    JoystickDrive &joystickDrive() { return *joystick; }

    // --- start-up (ui/Startup.cpp) ---
    // Runs the start-up in order; a value means the process must end now
    // with that exit status (a second controller, a missing file).
    std::optional<int> FormCreate();
    // The delayed start-up step (LoginTimer), for its state.
    const QTimer &startupStep() const { return *LoginTimer; }

    // --- views (ui/Views.cpp) ---
    void enableDriveView();
    void disableDriveView();
    // Lays out the sign-in view, whichever view was shown: the start-up's
    // first view.
    void showSignInView();
    // The drive view is shown (a session runs on it).
    bool inDriveView() const { return driveViewShown; }

    // --- settings file (settings/SettingsLoading.cpp) ---
    // false when the file is missing; the process must end then
    bool Importsettings();
    void writeBackSetting();

    // A box, dialog or menu opens: whatever drives lets go, with stops.
    void windowOpensOverDriving();

    // --- dialogs, each made when it is first needed: the sign-in view uses none ---
    TPagesDlg &pagesDialog();              // help, about and accessories: dialogs/HelpMenuItems.cpp
    TOKRightDlg &settingsDialog();         // settings/SettingsMenu.cpp
    TwifiDialog &networkDialog();          // dialogs/WifiAndPasswordDialogs.cpp, opened by the robot's network report
    TchangePasswordForm &passwordDialog(); // the drive view's "Change Password"

    // --- settings dialog (settings/SettingsMenu.cpp) ---
    void Settings1Click();
    void Settings2Click();
    void userTimerTrigger();
    // The wait for the robot's user list (userTimer), for its state.
    const QTimer &userListWait() const { return *userTimer; }

    // A modal box owned by this window; returns the operator's answer.
    int showBox(const BoxRequest &request);
    // A plain box with only the text and OK.
    void showMessage(const QString &text);

signals:
    // The controller cannot go on; the process ends with exitStatus.
    void mustEnd(int exitStatus);

public slots:
    void LoginTimerTimer();
    // the help dialog's openers (dialogs/HelpMenuItems.cpp)
    void helpButtonClick();
    void About1Click();
    void About2Click();
    void Help1Click();
    void About3Click();
    void ChangePassword1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // the services of the operating system
    const Platform platform;
    // The folder of the program's files ("Settings.ini", "quorvelbot.ini",
    // "Data"), fixed when the window is made.
    const QString applicationFolder;

    // the stores and the link, which the Application owns
    RobotList &robots;
    SettingsStore &settingsStore;
    ControllerSettings &settings;
    ContactList &contactList;
    RobotLink &link;

    bool driveViewShown = false;

    // components
    QTimer *userTimer;  // waits for the user list
    QTimer *LoginTimer; // the delayed start-up step

    // the robot's user list came: the dialog opens when it is awaited
    void userListArrived();

    // the drive view's logo and "Options", and the two "Options" menus
    Picture *Image2;
    QPushButton *adminOptionButton;
    QMenu *PopupMenu1; // "Options" of the sign-in view
    QMenu *drivePopUp; // "Options" of the drive view

    // the dialogs, null until first needed (see their accessors)
    TPagesDlg *PagesDlg = nullptr;
    bool aSessionHasEnded = false; // the help dialog's About page shows it when made later
    TOKRightDlg *adminSetting = nullptr;
    TwifiDialog *wifiDialog = nullptr;
    TchangePasswordForm *changePasswordForm = nullptr;
    int userListWaits = 0; // userTimer's ticks without the list

    // the form (ui/Form.cpp)
    void createControls();
    void createDriveArea(QWidget *client);
    void createMenus();
    void setOuterSize(int width, int height);
    void keepOuterSize();
    void centreOnScreen();
    void stayOnTop(bool on);
    void bringToFront();
    // false: the window closes later, once what it waits for is over
    bool FormClose();

    void connectComponents();
    void connectHelpItems();               // dialogs/HelpMenuItems.cpp
    void connectSettingsItems();           // settings/SettingsMenu.cpp
    void connectNetworkAndPasswordItems(); // dialogs/WifiAndPasswordDialogs.cpp

    // views (ui/Views.cpp)
    void placeRightHandGroup(bool tableTop);
    void placeSignInPositions();
    // The focus stays on the controls the operator sees.
    void keepFocusInView();
    std::map<QWidget *, Qt::FocusPolicy> designedFocus; // as the form made them

    // following the link (ui/LinkFollowing.cpp)
    void followLink();
    void sessionStarting();
    void sessionEnded();
    void loginAccepted(const std::array<CameraMemory, 3> &memories);

    // made with the form's controls
    std::unique_ptr<SignInPanel> signIn;
    std::unique_ptr<DrivePanel> drive;
    std::unique_ptr<CameraPanel> camera;
    std::unique_ptr<StatusPanel> status;
    std::unique_ptr<JoystickDrive> joystick;
    QSize requestedOuterSize;
    QSize sizedForFrame; // the frame the fixed size was worked out for
};
