#include "ui/TForm2.h"

#include "link/platform/ApplicationFolder.h"
#include "link/platform/MessageBoxes.h"
#include "ui/dialogs/TPagesDlg.h"
#include "ui/Picture.h"
#include "ui/StatusPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

QTimer *windowTimer(QObject *owner, int interval)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(interval);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

} // namespace

TForm2::TForm2(const Platform &platform, RobotList &robots, SettingsStore &settingsStore, RobotLink &link,
               QWidget *parent)
    : QMainWindow(parent), platform(platform), applicationFolder(::applicationFolder()), robots(robots),
      settingsStore(settingsStore), settings(settingsStore.settings), contactList(robots.contactList), link(link),
      userTimer(windowTimer(this, 500)), LoginTimer(windowTimer(this, 500))
{
    createControls();
    connectComponents();
    followLink();
    connectHelpItems();
    connectSettingsItems();
    connectNetworkAndPasswordItems();
}

void TForm2::connectComponents()
{
    camera->memoriesToSave = [this] { signIn->reloadBotFile(-1); };
    signIn->storesMemoriesOf(camera.get());
    connect(signIn.get(), &SignInPanel::mustEnd, this, &TForm2::mustEnd);
    drive->keysActOn(camera.get(), status.get());
    connect(LoginTimer, &QTimer::timeout, this, &TForm2::LoginTimerTimer);

    joystick = std::make_unique<JoystickDrive>(platform, link, settings, drive.get(), camera.get(), status.get(),
                                               signIn->signInButton());
    connect(drive.get(), &DrivePanel::padLetGo, joystick.get(), &JoystickDrive::forgetStickPlace);
    connect(joystick.get(), &JoystickDrive::signInWanted, signIn.get(), &SignInPanel::SignInClick);
    // The boxes opening over a held pad are seen here.
    qApp->installEventFilter(this);
}

TForm2::~TForm2()
{
    // the form's members go before its widgets: no more key events for it
    qApp->removeEventFilter(this);
    // the link outlives the window: its boxes no longer have an owner
    link.setBoxOwner(nullptr);
}

int TForm2::showBox(const BoxRequest &request)
{
    return link.showBox(request); // the link shows it, owned by this window
}

void TForm2::showMessage(const QString &text)
{
    link.showMessage(text);
}

void TForm2::stayOnTop(bool on)
{
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible)
        show();
}

void TForm2::setOuterSize(int width, int height)
{
    // Sizes are the window's outer size, its frame included.
    requestedOuterSize = QSize(width, height);
    sizedForFrame = frameGeometry().size() - geometry().size();
    setFixedSize(qMax(1, width - sizedForFrame.width()), qMax(1, height - sizedForFrame.height()));
}

void TForm2::keepOuterSize()
{
    // The window manager tells the frame only some time after the window
    // is first shown; the outer size is applied again once it is known.
    if (requestedOuterSize.isValid() && frameGeometry().size() - geometry().size() != sizedForFrame)
        setOuterSize(requestedOuterSize.width(), requestedOuterSize.height());
}

void TForm2::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    keepOuterSize();
}

void TForm2::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    keepOuterSize();
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    keepOuterSize();
    if (status)
        status->fitStatusBar(height());
}

void StatusPanel::fitStatusBar(int windowHeight)
{
    // (the outer sizes were measured on one frame)
    Panel1->resize(Panel1->width(), qMax(StatusBarHeight, windowHeight - Panel1->y()));
}

void TForm2::centreOnScreen()
{
    const QRect area = screen()->geometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void TForm2::closeEvent(QCloseEvent *event)
{
    event->setAccepted(FormClose());
}

bool TForm2::FormClose()
{
    if (!link.closing()) {
        // The handler waiting for the name server ends without going on, and
        // the window closes as soon as it has.
        QTimer::singleShot(0, this, &QWidget::close);
        return false;
    }
    return true;
}

void TForm2::bringToFront()
{
    raise();
    activateWindow();
}

void TForm2::windowOpensOverDriving()
{
    drive->padPointerLost();
    // a stick held as the window opens lets go as well; it is not followed
    // again until the window has gone (JoyStickMove)
    if (link.leftWheelDemand() != 0 || link.rightWheelDemand() != 0) {
        drive->letGoOfPad();
        link.sendStops(QStringLiteral("Send Error mouse up"));
    }
}

void TForm2::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && drive)
        drive->padPointerLost();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // a box, menu or dialog that opens over a held pad takes the pointer
        // with it, the robot's wireless networks too
        auto *shown = qobject_cast<QWidget *>(watched);
        if (shown && shown != this && shown->isWindow()
            && (shown->isModal() || shown->windowType() == Qt::Popup || shown->windowType() == Qt::Dialog
                || shown->windowType() == Qt::Tool))
            windowOpensOverDriving();
    }
    return QMainWindow::eventFilter(watched, event);
}
