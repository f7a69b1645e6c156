// The switch between the narrow sign-in view and the wide drive view. Both
// are one form: the sign-in view shows its left strip, and the drive view
// widens the window over the controls placed further right.
#include "ui/TForm2.h"

#include "ui/CameraPanel.h"
#include "ui/controls/JoystickDevice.h"
#include "ui/DrivePanel.h"
#include "ui/Picture.h"
#include "ui/SignInPanel.h"
#include "ui/StatusPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int TableTopShift = 230;

void setLeft(QWidget *w, int left)
{
    w->move(left, w->y());
}

} // namespace

void TForm2::enableDriveView()
{
    if (driveViewShown)
        return;
    const LinkState &s = link.state();
    const bool tableTop = s.robotModel.startsWith(u'T');
    drive->letGoOfPad(); // a session starts with the wheels still
    setOuterSize(tableTop ? 390 : 620, 230);

    link.setStatusText(QStringLiteral("Ready"));
    signIn->enableDriveView();
    drive->enableDriveView(tableTop ? TableTopShift : 0, tableTop);

    if (tableTop) {
        setWindowTitle(QStringLiteral("QuorvelBot Lindmere Vindra"));
    } else {
        setWindowTitle(QStringLiteral("QuorvelBot Vindra"));
    }
    placeRightHandGroup(tableTop);
    // A controller plugged in since the last session is picked up now; the
    // indicator follows the joystick only when the view opens.
    TJoystickDevice &stick = joystick->watch();
    stick.setActive(true);
    status->enableDriveView(tableTop, stick.Active(), s.headlightsPresent, height());

    for (QWidget *w : std::initializer_list<QWidget *>{adminOptionButton, Image2})
        w->show();

    link.driveViewOpened(); // the tick runs, the headlights start at off
    driveViewShown = true;

    camera->enableDriveView(tableTop ? TableTopShift : 0, s.panPresent);
    keepFocusInView();
}

void TForm2::showSignInView()
{
    driveViewShown = true; // so that the switch lays out every part of it
    disableDriveView();
}

void TForm2::disableDriveView()
{
    if (!driveViewShown)
        return;
    setWindowTitle(QStringLiteral("QuorvelBot"));

    setOuterSize(240, 430);

    signIn->disableDriveView();

    drive->disableDriveView();

    camera->disableDriveView();

    // the tick stops, the accessories go off, the cloud and socket paths close
    link.driveViewClosed();

    status->disableDriveView(height());
    Image2->hide();
    driveViewShown = false;

    placeSignInPositions();
    adminOptionButton->hide();
    keepFocusInView();
}

void TForm2::keepFocusInView()
{
    // The controls a view leaves outside the window (the drive controls right
    // of the sign-in view, the sign-in area's lower part below the drive
    // view) are still shown; out of the focus chain, no key reaches them
    // unseen.
    for (QWidget *control : centralWidget()->findChildren<QWidget *>()) {
        if (control->focusProxy())
            continue; // a list's viewport, which passes its focus policy on to the list
        const Qt::FocusPolicy designed = designedFocus.try_emplace(control, control->focusPolicy()).first->second;
        const QRect place(control->mapTo(this, QPoint(0, 0)), control->size());
        control->setFocusPolicy(rect().contains(place) ? designed : Qt::NoFocus);
    }
    if (driveViewShown) {
        // The drive view opens with the focus on the window itself: a blank
        // typed between camera keys must not press End or another button.
        // Tab still steps through the view's controls.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // the sign-in view opens with its first control in the tab order
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TForm2::placeRightHandGroup(bool tableTop)
{
    const int shift = tableTop ? TableTopShift : 0;
    const std::initializer_list<std::pair<QWidget *, int>> normal{{Image2, 445}, {adminOptionButton, 452}};
    for (const auto &[control, left] : normal)
        setLeft(control, left - shift);
}

void TForm2::placeSignInPositions()
{
    // beyond the sign-in view's right edge; the drive view sets them again
    const std::initializer_list<std::pair<QWidget *, int>> signIn{{Image2, 445}, {adminOptionButton, 452}};
    for (const auto &[control, left] : signIn)
        setLeft(control, left);
}

void StatusPanel::enableDriveView(bool tableTop, bool joystickShown, bool headlightsPresent, int windowHeight)
{
    Panel1->setGeometry(Panel1->x(), 172, 622, Panel1->height());
    fitStatusBar(windowHeight);
    connectionDelayLabel->show();
    placeRightHandGroup(tableTop ? TableTopShift : 0);
    chargingButton->setVisible(!tableTop);
    Shape3->setVisible(!tableTop);
    // the indicator follows the joystick only when the view opens
    Image5->setVisible(!tableTop && joystickShown);
    for (QWidget *w :
         std::initializer_list<QWidget *>{connectionDelayLabel, Panel2, wifipanel, separator2, seperator1, Shape1})
        w->show();
    headLightButton->setEnabled(headlightsPresent);
    headLightButton->setVisible(headlightsPresent);

    // battery and wireless reappear with the robot's next reports
    Panel2->hide();
    wifipanel->hide();
}

void StatusPanel::disableDriveView(int windowHeight)
{
    Panel1->setGeometry(Panel1->x(), 375, 430, Panel1->height());
    fitStatusBar(windowHeight);
    connectionDelayLabel->hide();
    laserButton->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Panel2, wifipanel, separator2, seperator1, Shape1})
        w->hide();
    placeSignInPositions();
}

void SignInPanel::enableDriveView()
{
    Image3->move(Image3->x(), 10);
    // "Remember Me" too, below the window, lest a key reach it unseen
    for (QWidget *w : std::initializer_list<QWidget *>{ListBox1, UserName, PassWord, Image3, SignIn, addBotName, delBot,
                                                       helpButton, CheckBox1})
        w->hide();
    UserName->setEnabled(false);
    PassWord->setEnabled(false);
    Image3->setEnabled(false);
}

void SignInPanel::disableDriveView()
{
    ListBox1->show();
    for (QWidget *w : std::initializer_list<QWidget *>{UserName, PassWord, Image3}) {
        w->setEnabled(true);
        w->show();
    }
    SignIn->setText(QStringLiteral("Sign In"));
    SignIn->show();
    CheckBox1->show();
    for (QWidget *w : std::initializer_list<QWidget *>{addBotName, delBot, helpButton})
        w->show();
}

void DrivePanel::enableDriveView(int shift, bool tableTop)
{
    Image1->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, shBottom, shLeft, shRight})
        w->show();
    keyPreview = true;
    if (tableTop)
        Image1->hide();
    setLeft(Disconnect, 533 - shift);
    Image4->move(105, 75);
}

void DrivePanel::disableDriveView()
{
    Image4->hide();
    Image1->hide();
    Image1->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{shBottom, shLeft, shRight})
        w->hide();
    letGoOfPad();
    keyPreview = false;
    setLeft(Disconnect, 533);
}

void CameraPanel::enableDriveView(int shift, bool panPresent)
{
    Panel3->show();
    setLeft(Panel3, 235 - shift);
    tiltBar->show();
    for (QWidget *w : std::initializer_list<QWidget *>{panBar, PanLeft, PanRight})
        w->setEnabled(panPresent);
}

void CameraPanel::disableDriveView()
{
    // a memory button held as the view closes neither saves nor recalls
    mTimer->stop();
    memoryButtonHeld = memorySlotPressed = 0;
    panBar->setValue(45);
    tiltBar->setValue(45);
    tiltBar->hide();
    Panel3->hide();
    setLeft(Panel3, 235);
}

void StatusPanel::hideReports()
{
    wifipanel->hide();
    Panel2->hide();
}

void StatusPanel::hideWireless()
{
    wifipanel->hide();
}

void StatusPanel::hideJoystick()
{
    Image5->hide();
}

void StatusPanel::rememberButtonPlaces()
{
    savedChargingLeft = chargingButton->x();
    savedLaserLeft = laserButton->x();
    savedHeadLightLeft = headLightButton->x();
}

void StatusPanel::placeRightHandGroup(int shift)
{
    const std::initializer_list<std::pair<QWidget *, int>> normal{
        {chargingButton, savedChargingLeft},
        {laserButton, savedLaserLeft},
        {headLightButton, savedHeadLightLeft},
        {connectionDelayLabel, 455},
        {Panel2, 514},
        {separator2, 572},
        {seperator1, 507},
        {Shape1, 444},
        {Shape2, 412},
        {Shape3, 385},
        {Shape4, 358},
        {wifipanel, 576},
    };
    for (const auto &[control, left] : normal)
        setLeft(control, left - shift);
}

void StatusPanel::placeSignInPositions()
{
    const std::initializer_list<std::pair<QWidget *, int>> signIn{
        {chargingButton, 387}, {laserButton, 417}, {connectionDelayLabel, 455},
        {Panel2, 514},         {separator2, 572},  {seperator1, 507},
        {Shape1, 444},         {Shape2, 412},      {Shape3, 382},
        {wifipanel, 576},
    };
    for (const auto &[control, left] : signIn)
        setLeft(control, left);
}
