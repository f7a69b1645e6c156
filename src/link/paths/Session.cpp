// Taking a session down: the restart every failure ends in, the orderly end
// of a running session, and the goodbye when the controller closes.
#include "link/RobotLink.h"

#include "link/Network.h"
#include "link/paths/CloudTransport.h"
#include "link/paths/NameServer.h"
#include "link/paths/WebRtcServerTransport.h"
#include "link/platform/Pause.h"
#include "link/platform/Shell.h"
#include "wire/contacts/RobotList.h"

#include <QTimer>

namespace {
constexpr int GoodbyePauseMs = 500;
// How long the cloud path's last lines may take to reach a companion slow to
// take them before the stopper ends it.
constexpr int CloudLinesLeaveMs = 1000;
// How long the stops may take to leave on the cloud path when the process
// ends straight after.
constexpr int CloudStopsLeaveMs = 300;
} // namespace

void RobotLink::letGoOfWheels()
{
    emit drivePointerLost(); // a held drag ends as its release does, with the stops
    if (!wheelDemands.isStill()) {
        // a stick held away from its centre
        wheelDemands = {};
        sendStops(QStringLiteral("Send Error mouse up"));
    }
}

void RobotLink::restart()
{
    // The robot hears the stops while the path is still up; whatever ends
    // the session, the next one starts still.
    letGoOfWheels();
    emit wheelsReleased();
    LinkState &s = linkState;
    s.sessionOpen = false;
    s.loginRequested = false;
    try {
        if (s.pathCloud()) {
            // the stops and the goodbye are still on their way to the companion
            cloudSender->waitForSenders(CloudLinesLeaveMs);
            platform.shell->open(companionStopper(), {QStringLiteral("nil")});
        } else if (s.pathSocket()) {
            socketConnectTimer->stop();
            if (webSocketClient)
                webSocketClient->close();
        } else if (s.pathWebRtc()) {
            webRtcServer->listen(); // it keeps listening for the next session
            endWebRtcCompanion();
        }
    } catch (...) {
    }
    emit signInReady();
    s.activePath.reset();
}

void RobotLink::endSession()
{
    linkState.sessionOpen = false;
    Timer1->stop();
    commandTimeOutTimer->stop();
    letGoOfWheels(); // the stops leave before the goodbye
    try {
        if (robots.selectedContact().conferencingPeer != QLatin1String("Other"))
            hangUpCall();
    } catch (...) {
        writelogfile(QStringLiteral("Error in end call in disconnectclick"));
    }
    try {
        // Laser and head charging go off with the drive view; said here,
        // while the path is still up, so that the robot hears it.
        switchAccessoriesOff();
    } catch (...) {
        // the path may be gone already; the goodbye is tried all the same
    }
    try {
        sendData(QStringLiteral("Z"), 0);
        platform.pause->pause(GoodbyePauseMs);
    } catch (...) {
        writelogfile(QStringLiteral("Error in Disconnect sending Z"));
    }
    restart();
    linkState.inSession = false;
    emit sessionEnded();
    Timer3->stop();
    statusBarDisplay(QStringLiteral("Ready"), false);
    linkState.accessoryFlagsKnown = linkState.laserPresent = linkState.panPresent = false;
    // A network switch the robot never confirmed must not hide the next
    // session's wireless indicator.
    linkState.wifiSwitchPending = false;
}

void RobotLink::driveViewOpened()
{
    Timer3->stop();
    wheelDemands = {}; // a session starts with the wheels still
    Timer1->start();
    linkState.sensorReadings.fill(0);
    linkState.sessionOpen = true;
    showLinkAnswering(); // a new session starts with no ping outstanding
    linkState.headlightLevel = 0;
    emit accessoriesChanged();
}

void RobotLink::driveViewClosed()
{
    LinkState &s = linkState;
    if (!s.pathWebRtc()) // the view takes down the cloud and socket paths; WebRTC is the restart's
        s.activePath.reset();
    s.multiRadioPresent = false;
    s.wifiRadioCount = 0;
    s.batteryPercent = s.batteryState = -1;
    wheelDemands = {};
    Timer1->stop();
    Timer3->stop();
    s.sessionOpen = false;
    s.FStartTime = 0;
    switchAccessoriesOff();
    s.boardSerialNumber.clear();
}

bool RobotLink::closing()
{
    if (IdHTTP1->isWaiting()) {
        IdHTTP1->abandon();
        return false;
    }
    // the stops of a held drag, then a goodbye on the session's path; the
    // WebRTC companion is left running
    try {
        letGoOfWheels();
    } catch (...) {
    }
    try {
        if (linkState.pathCloud()) {
            sendViaQuorvelCloud(QStringLiteral("TERMINATE"));
        } else if (linkState.pathSocket()) {
            sendViaSocketConn(QStringLiteral("Z")); // the direct socket sends each command at once
        }
    } catch (...) {
    }
    return true;
}

void RobotLink::stopWheelsNow()
{
    // The direct socket and the WebRTC companion's connection write each
    // command out at once; the cloud path's sender threads are waited for.
    try {
        letGoOfWheels();
        if (linkState.pathCloud())
            cloudSender->waitForSenders(CloudStopsLeaveMs);
    } catch (...) {
    }
}
