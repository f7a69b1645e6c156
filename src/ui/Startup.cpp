// The controller's start: one instance only, the files read, the sign-in
// view laid out before the window is first shown, the joystick watched once
// it is, and half a second later the delayed step.
#include "ui/TForm2.h"

#include "link/platform/MessageBoxes.h"
#include "link/platform/Shell.h"
#include "link/platform/SingleInstance.h"
#include "ui/dialogs/TPagesDlg.h"
#include "ui/SignInPanel.h"
#include "wire/link/LinkError.h"

#include <QCheckBox>
#include <QTimer>
#include <QToolButton>

namespace {
const QString InstanceName = QStringLiteral("QuorvelBotVindraController");
const QString SignInTitle = QStringLiteral("QuorvelBot");
} // namespace

std::optional<int> TForm2::FormCreate()
{
    try {
        if (!platform.instance->acquire(InstanceName)) {
            // another controller runs: bring it forward if it is signing in
            platform.instance->knock(SignInTitle);
            return 0;
        }
    } catch (const std::exception &error) {
        // without the lock nothing else may start; say why rather than
        // leave a window that cannot work
        showBox(errorBox(errorText(error)));
        return 1;
    }
    platform.instance->onKnock([this](const QString &title) {
        if (windowTitle() == title) {
            showNormal();
            raise();
            activateWindow();
        }
    });

    signIn->showRememberMeOnWhite();
    link.resetState();
    setWindowTitle(QStringLiteral("QuorvelBot Vindra"));
    if (!Importsettings())
        return 1;

    status->rememberButtonPlaces();

    showSignInView();
    if (!signIn->loadQuorvelbot())
        return 1;
    for (CameraMemory &memory : camera->memories())
        memory.tilt = 45;
    centreOnScreen();
    LoginTimer->start();
    // The joystick's button 8 signs in, so the joystick is watched from the
    // start; queued, SDL loads once the window has been shown.
    QTimer::singleShot(0, this, [this] { joystick->watch(); });
    return std::nullopt;
}

void TForm2::LoginTimerTimer()
{
    LoginTimer->stop();
    // Read before the update check, which may wait for the server: a cloud
    // sign-in meanwhile needs it.
    link.setPythonInterpreter(platform.shell->pythonInterpreter());
    // The check runs in the background, the window usable meanwhile. (No
    // notice about the screen's density: the toolkit scales the whole window.)
    if (settings.checkForUpdates)
        pagesDialog().updates.checkforUpdates();
}

void SignInPanel::showRememberMeOnWhite()
{
    QPalette white = CheckBox1->palette();
    white.setColor(QPalette::Window, Qt::white);
    CheckBox1->setPalette(white);
    CheckBox1->setBackgroundRole(QPalette::Window); // a button's own is its face colour
    CheckBox1->setAutoFillBackground(true);
}
