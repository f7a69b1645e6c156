// The WebRTC path: a companion program sets up a data channel to the robot
// and talks to the controller over the local WebSocket server on port 9002.
#include "link/RobotLink.h"

#include "link/paths/WebRtcServerTransport.h"
#include "link/platform/Pause.h"
#include "link/platform/Shell.h"
#include "wire/contacts/RobotList.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {
constexpr int WebRtcWatchdogMs = 20000;
constexpr int CompanionEndPauseMs = 500;
} // namespace

void RobotLink::loginUsingWebRTC(const QString &botName)
{
    Q_UNUSED(botName) // the companion asks for the robot's name itself
    avReminder();
    // Another program holds the port: the companion could never reach us.
    if (!webRtcServer->listen()) {
        cannotStartPath(QStringLiteral("Could not open necessary port for communication"));
        return;
    }
    linkState.activePath = ControlPath::WebRTC;
    linkState.loginRequested = true;
    statusBarDisplay(QStringLiteral("Waiting for WebRTC module to start"), false);

    endWebRtcCompanion();
    platform.pause->pause(CompanionEndPauseMs);
    // both paths are relative to the controller's folder
    const QString companion = QStringLiteral("nodeWebkit/quorvelbotnw");
    webRtcCompanion = platform.shell->open(companion, {QStringLiteral("nodewebkit/webrtc")});
    if (!webRtcCompanion.isValid()) {
        // An "Auto" sign-in goes on with its next path at once; any other
        // could only wait for a companion that never comes.
        if (linkState.autoFallback)
            Timer3Timer();
        else
            cannotStartPath(QStringLiteral("Could not start the WebRTC companion \"%1\"")
                                .arg(QDir::toNativeSeparators(QFileInfo(companion).absoluteFilePath())));
        return;
    }
    Timer3->setInterval(WebRtcWatchdogMs);
    Timer3->start();
    emit frontWanted();
}

void RobotLink::endWebRtcCompanion()
{
    // only the companion this controller started, never another program
    platform.shell->end(webRtcCompanion);
    webRtcCompanion = {};
    // what was connected belongs to an attempt that is over
    webRtcServer->closeConnections();
}

void RobotLink::webSocketServerOnMessage(quint64 connection, const QString &text)
{
    if (!linkState.loginRequested || !linkState.pathWebRtc())
        return;
    // The companion is the connection that asked for the robot's name in
    // this attempt; it alone speaks for the robot and hears the login.
    if (text.startsWith(QLatin1String("NW:GetName"))) {
        webRtcServer->follow(connection);
        const RobotContact &robot = robots.selectedContact();
        statusBarDisplay(QStringLiteral("Looking for ") + robot.description + QStringLiteral(" via WebRTC"), false);
        webRtcServer->tellCompanion(QStringLiteral("SetName:") + robot.baseName);
        emit frontWanted();
        return;
    }
    if (!webRtcServer->isCompanion(connection))
        return;
    if (text.startsWith(QLatin1String("NW"))) {
        if (text.startsWith(QLatin1String("NW:PEERENDCONNECTED"))) {
            sendData(getLoginString(linkState.loginType), 0);
        }
        return; // the companion's own messages
    }
    try {
        processIncomingData(text);
    } catch (const std::exception &) {
        // a message the dispatcher could not read is dropped here
    }
}
