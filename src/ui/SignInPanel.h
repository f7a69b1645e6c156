#pragma once
#include "link/platform/Platform.h"

#include <QObject>
#include <QString>
#include <memory>

class CameraPanel;
class Picture;
class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class RobotLink;
class RobotList;
class TOKRightDlg1;
struct ContactList;

// The sign-in area: the logo and version, the robot list with Add and
// Delete, user name and password, Sign In, Options and "Remember Me", and
// the robot list's file "quorvelbot.ini" behind them. Its controls are made
// on the window's client area where the form has them.
class SignInPanel : public QObject {
    Q_OBJECT

public:
    SignInPanel(RobotLink &link, const Platform &platform, RobotList &robots, const QString &applicationFolder,
                QWidget *client);
    ~SignInPanel() override;

    // The camera memories a completed hold stores with the robot.
    void storesMemoriesOf(CameraPanel *camera);
    const QPushButton *signInButton() const { return SignIn; }
    QPushButton *optionsButton() const { return helpButton; }
    QString userName() const;
    // The sign-in area's tab order, ListBox1 first, helpButton last.
    void setTabOrder();
    // "Remember Me" on the window's white, as the start-up shows it.
    void showRememberMeOnWhite();
    // Follows the link's readiness and password change (ui/LinkFollowing.cpp).
    void followLink();

    // the views (ui/Views.cpp)
    void enableDriveView();
    void disableDriveView();

    // the robot list (contacts/ContactsPanel.cpp)
    // false when the file is missing; the process must end then
    bool loadQuorvelbot();
    // Writes the list and reads it back; when it cannot be read back the
    // controller must end (mustEnd) and the operation that saved ends too.
    void reloadBotFile(int skipIndex);
    void addBotNameClick();
    // a double-click on a robot: the wizard shows it
    void showBotInfo();
    TOKRightDlg1 &addRobotWizard(); // made when first needed
    void delBotClick();
    void CheckBox1Click();
    void UserNameClick();
    void PassWordClick();
    void SignInClick(); // ui/SignInArea.cpp

signals:
    // The controller cannot go on; the process ends with exitStatus.
    void mustEnd(int exitStatus);

protected:
    // a click in a field that shows its hint, Enter in the list or a field
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RobotLink &link;
    const Platform platform;
    RobotList &robots;
    ContactList &contactList;
    const QString applicationFolder;
    QWidget *window; // the owner of the wizard
    CameraPanel *camera = nullptr;
    std::unique_ptr<TOKRightDlg1> setupWizard; // ends before the link it uses

    void createSignInArea(QWidget *client); // ui/Form.cpp
    void passwordUpdated();

    // contacts/ContactsPanel.cpp
    void connectRobotListButtons();
    // the wizard wrote the list: it is read back with the robot at row chosen
    void robotListSaved(int row);
    // Reads the list back after a save; when it cannot, the controller must
    // end (mustEnd) and so must the operation that saved.
    void readBotFileBack();
    // Writes the list, with the camera memories of the robot chosen last; a
    // LinkError when the file cannot be written.
    void writeBotFile(int skipIndex);
    // reloadBotFile for Sign In and Delete, which go on only when the list
    // was written: a list that cannot be written is said in a box, the file
    // left as it was. False then.
    bool reloadBotFileOrSay(int skipIndex);

    Picture *Image3; // logo
    QLabel *Label1;
    QLabel *revNo; // the controller version sent with the login
    QListWidget *ListBox1;
    QPushButton *addBotName;
    QPushButton *delBot;
    QLineEdit *UserName;
    QLineEdit *PassWord;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *SignIn;
    QPushButton *helpButton;
    QCheckBox *CheckBox1; // "Remember Me"
};
