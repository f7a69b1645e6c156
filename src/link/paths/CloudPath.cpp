// The cloud service path: a companion script under the Python interpreter
// relays between the maker's cloud service and the controller, which sends
// to it on port 8817 (one connection per message) and hears from it on its
// own TCP server on port 6000.
#include "link/RobotLink.h"

#include "link/paths/CompanionLineServer.h"
#include "link/platform/Pause.h"
#include "link/platform/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>

namespace {
constexpr int CloudSessionIds = 1000000;
constexpr int StopperPauseMs = 1000;
// How long the companion may take to reach the robot; its "CONNSUC" then
// gives the login the watchdog's own time.
constexpr int CompanionReachMs = 20000;
} // namespace

QString RobotLink::companionStopper()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kill8817"));
}

QString RobotLink::cloudCompanionScript() const
{
    return QDir(applicationFolder).filePath(QStringLiteral("Data/qcloud.py"));
}

StartedProgram RobotLink::startCloudCompanion(const QStringList &arguments, bool keepPainting)
{
    // the stopper ends a companion still holding port 8817
    platform.shell->open(companionStopper(), {});
    if (keepPainting)
        platform.pause->pauseRepainting(StopperPauseMs);
    else
        platform.pause->pause(StopperPauseMs);
    const QString companion = cloudCompanionScript();
    if (!QFileInfo(companion).isFile())
        return {};
    return platform.shell->open(linkState.pythonPath, QStringList{companion} + arguments, QFileInfo(companion).path());
}

QString RobotLink::cloudCompanionNotStarted() const
{
    return QStringLiteral("Could not start the QCS companion \"%1\" with \"%2\"")
        .arg(QDir::toNativeSeparators(cloudCompanionScript()), linkState.pythonPath);
}

bool RobotLink::listenForCloudCompanion()
{
    return IdTCPServer1->isListening() || IdTCPServer1->listen();
}

void RobotLink::setPythonInterpreter(const QString &path)
{
    linkState.pythonPath = path;
}

const QString &RobotLink::pythonInterpreter()
{
    // a sign-in or a credential fetch before the start-up step has looked
    // finds the interpreter here
    if (linkState.pythonPath.isEmpty())
        linkState.pythonPath = platform.shell->pythonInterpreter();
    return linkState.pythonPath;
}

void RobotLink::loginUsingQCS(const QString &botName)
{
    avReminder();
    if (!listenForCloudCompanion()) {
        showMessage(QStringLiteral("Could not open necessary port for communication"));
        emit signInReady();
        return;
    }
    if (pythonInterpreter().isEmpty()) {
        cannotStartPath(QStringLiteral("No Python interpreter was found, so QCS cannot be used.\r\n"
                                       "Install Python 3 and sign in again"));
        return;
    }
    linkState.activePath = ControlPath::CloudService;
    linkState.loginRequested = true;
    linkState.cloudSessionId = int(QRandomGenerator::global()->bounded(CloudSessionIds));
    statusBarDisplay(QStringLiteral("Connecting..."), false);

    if (!startCloudCompanion({botName}, false).isValid()) {
        cannotStartPath(cloudCompanionNotStarted());
        return;
    }
    // a companion that ends or stays silent before "CONNSUC" ends the attempt here
    Timer3->setInterval(CompanionReachMs);
    Timer3->start();
}

void RobotLink::cloudCompanionLine(const QString &line)
{
    // Only a cloud session and the wizard's credential fetch listen to the
    // companion: at other times a line speaks for no robot.
    if (!linkState.pathCloud() && !linkState.credentialAnswerAwaited)
        return;
    try {
        processIncomingData(line);
    } catch (const std::exception &) {
        // a line the dispatcher could not read is dropped here
    }
}
