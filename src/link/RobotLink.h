#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "link/LinkState.h"
#include "link/platform/Platform.h"
#include "link/platform/Shell.h"
#include "link/StatusLine.h"
#include "wire/controls/CameraMemory.h"
#include "wire/controls/DriveMixing.h"
#include "wire/link/RepeatedNotices.h"
#include "wire/link/ReportDecoding.h"

class CloudTransport;
class CompanionLineServer;
class DirectSocketTransport;
class NameServer;
class NetworkServices;
class QTimer;
class RobotList;
class RobotSocket;
class RobotTransport;
class SkypeClient;
class UpdateCheck;
class WebRtcServerTransport;
struct BoxRequest;
struct ControllerSettings;
enum class MessageKind;

// How a cloud credential fetch began: the request went to the companion,
// or it did not, with what the operator is told (nothing when the asker
// no longer wanted it).
struct CredentialFetchStart {
    bool asked = false;
    QString problem;
};

// The live connection to the robot, without a widget: the three control
// paths and the two companion servers, the send path, the dispatcher of
// everything the robot says, the link's health, the sign-in with its
// watchdog and the "Auto" order, the start and end of a session and the
// conferencing call. The window and the dialogs follow its signals and call
// its routines; it asks for boxes through boxOwner.
class RobotLink : public QObject {
    Q_OBJECT

public:
    RobotLink(const Platform &platform, NetworkServices &network, RobotList &robots, const ControllerSettings &settings,
              QObject *parent = nullptr);
    ~RobotLink() override;

    // The record of the live connection, changed only by the link.
    const LinkState &state() const { return linkState; }
    // Start-up: the record as a new link has it.
    void resetState();
    // The operator asks anew: an "Auto" sign-in does not go on to its next path.
    void cancelAutoFallback();
    // The top speed of the signed-in user, as the settings dialog set it.
    void setMaxSpeed(int speed);
    // The Python interpreter that runs the cloud companion, as the start-up
    // found it.
    void setPythonInterpreter(const QString &path);
    // Asks the robot to join the wireless network named with command: the
    // robot's confirmation, which names it, is then awaited.
    void switchNetwork(const QString &network, const QString &command);
    // Asks the robot for its user list ("A"); the list read so far is
    // dropped, and the robot's answer comes as userListReceived.
    void requestUserList();
    // The setup wizard's credential fetch: ends whatever companion holds
    // port 8817, starts the cloud companion in its setup mode for the
    // robot's base name and asks it for the robot's credentials with the
    // user's name and password. stillWanted is asked once the companion has
    // had its time to start. The answer comes as credentialAnswerReceived,
    // also outside a session, until endCredentialFetch.
    CredentialFetchStart fetchCloudCredentials(const QString &userName, const QString &password,
                                               const QString &baseName, const std::function<bool()> &stillWanted);
    // Ends the fetch's companion; the companion's lines are awaited no more.
    void endCredentialFetch();

    // The status line, which the window's status bar follows.
    const StatusLine &statusLine() const { return status; }
    void setStatusText(const QString &text) { status.setText(text); }
    // The credentials the logins of this sign-in send, as typed.
    const QString &userName() const { return signInUser; }
    const QString &password() const { return signInPassword; }
    // What the drive controls ask of the wheels, sent by the drive tick:
    // whole numbers -99..99, positive forward; released, both are zero
    // (the stops go by sendStops).
    void setWheelDemands(float left, float right) { wheelDemands = {left, right}; }
    void releaseWheelDemands() { wheelDemands = {}; }
    float leftWheelDemand() const { return wheelDemands.left; }
    float rightWheelDemand() const { return wheelDemands.right; }

    // The link's timers, for their state: the 250 ms link tick (Timer1,
    // with the drive view), the sign-in watchdog (Timer3), 15 s of silence
    // (commandTimeOutTimer) and the WebSocket connection's (socketConnectTimer).
    const QTimer &linkTick() const { return *Timer1; }
    const QTimer &signInWatchdog() const { return *Timer3; }
    const QTimer &commandTimeOut() const { return *commandTimeOutTimer; }
    const QTimer &socketConnectTimeOut() const { return *socketConnectTimer; }
    // The cloud credential fetch took the companion's answer or gave up:
    // the silence of the companion ends no session.
    void stopCommandTimeOut();

    // The direct socket to the robot, made at the first direct-socket
    // sign-in, so the sign-in view does without it.
    RobotSocket &directSocket();
    // Whether a newer controller or robot application is published: the
    // start-up check and the About page's.
    UpdateCheck &updateCheck() { return *updates; }
    // The name server, the WebRTC companion's server and the cloud
    // companion's, for what they tell.
    const NameServer &nameServer() const { return *IdHTTP1; }
    const WebRtcServerTransport &webRtcCompanionServer() const { return *webRtcServer; }
    const CompanionLineServer &cloudCompanionServer() const { return *IdTCPServer1; }

    // Shows a box and returns the operator's answer; the window puts itself
    // in as the boxes' owner. Without one the boxes have none. Every box of
    // the controller's window goes through showBox, where plain notices that
    // repeat are folded (RepeatedNotices).
    void setBoxOwner(std::function<int(const BoxRequest &)> owner) { boxOwner = std::move(owner); }
    int showBox(const BoxRequest &request);
    // A plain box with only the text and OK.
    void showMessage(const QString &text);
    // Plain notices alike, one after the other (a file's bad lines).
    void showNotices(const QStringList &texts);

    // --- send path (link/SendPath.cpp) ---
    void sendData(const QString &text, int checkCall);
    void sendViaQuorvelCloud(const QString &text);
    void sendViaSocketConn(const QString &text);
    void sendViaWebRTC(const QString &text);
    // Three stops, as the drive controls send them when they let go.
    void sendStops(const QString &failureText);
    // Puts other transports in place of the real ones (tests, tools).
    void useTransports(std::unique_ptr<RobotTransport> cloud, std::unique_ptr<RobotTransport> socket,
                       std::unique_ptr<RobotTransport> webRtc);

    // --- dispatcher (link/Dispatcher.cpp) ---
    void processIncomingData(const QString &text);

    // --- status line and log (link/RobotLink.cpp) ---
    void statusBarDisplay(const QString &text, bool timer) { status.statusBarDisplay(text, timer); }
    void writelogfile(const QString &text);
    QString logFilePath() const { return logFile; }

    // --- link health (link/LinkHealth.cpp) ---
    void Timer1Timer();
    void commandTimeOutTimerTimer();
    void driveTick();

    // --- sign-in and session (paths/) ---
    // Signs in to the robot chosen in the list with the credentials given.
    void signIn(const QString &userName, const QString &password);
    void Timer3Timer();
    QString getLoginString(int loginType) const;
    void callAnswered();
    void restart();
    // The orderly end of a running session, as the Disconnect button asks.
    void endSession();
    void loginUsingDirectSocket(const QString &botName);
    void loginUsingWebRTC(const QString &botName);
    void loginUsingQCS(const QString &botName);
    int ExecandReturn(const QString &commandLine);
    // the program that ends the cloud companion holding port 8817
    static QString companionStopper();
    // The drive view opened or closed: what the link keeps for a view.
    void driveViewOpened();
    void driveViewClosed();
    // The window is closing: false while it must wait for the name server
    // (asked to give up, it ends the handler that waits); otherwise the
    // session's path is told goodbye and true.
    bool closing();
    // The process ends next (the desktop session ends): moving wheels are
    // let go of with the stops, which have left when it returns. No goodbye.
    void stopWheelsNow();

    // --- accessories (link/Accessories.cpp) ---
    void headlightStep();
    void laserToggle();
    void chargeToggle();
    // Laser, head charging and headlights off, each said to the robot.
    void switchAccessoriesOff();

    void webSocketClientOnConnect();
    void webSocketClientOnMessage(const QString &text);
    void webSocketClientOnDisconnect();
    void webSocketServerOnMessage(quint64 connection, const QString &text);

signals:
    // The Sign In button may be offered again.
    void signInReady();
    // The login was accepted with the robot's camera memories.
    void loginAccepted(const std::array<CameraMemory, 3> &memories);
    // The drive view opens (callAnswered) and closes (the end of a session).
    void sessionStarting();
    void sessionEnded();
    // Whatever ends or restarts a session lets go of the drive controls
    // (wheelsReleased sends nothing; drivePointerLost lets a held drag end
    // as its release does, with stops).
    void wheelsReleased();
    void drivePointerLost();
    // A drive command that centres the camera is leaving.
    void cameraCentreWanted();
    // The window comes to the front over a companion's window.
    void frontWanted();
    // The accessories' on/off states changed.
    void accessoriesChanged();
    void laserPresenceChanged(bool present);
    // The pings go unanswered for this long; the robot answers again (or a
    // session starts with no ping outstanding); an echo gave the delay.
    void linkSilent(qint64 seconds);
    void linkAnswering();
    void delayMeasured(const QString &text);
    void proximityReported();
    // A battery report was read; one that stops part way leaves its
    // indicator shown and empty.
    void batteryReported(const BatteryReport &report);
    void batteryReportUnreadable();
    // A wireless report was read, with the strength picture it shows
    // (NoWirelessPicture on a cable or when the strength does not read).
    void wirelessReported(const WirelessReport &report, int picture);
    // The robot told more about itself (serial numbers, head device).
    void robotFactsChanged();
    // The robot took a new password; the old one must leave the list.
    void passwordUpdated();
    // The robot listed the wireless networks it sees (networkScanText).
    void networksReported();
    // The robot sent its user list (state().userListText).
    void userListReceived();
    // The cloud companion answered on its administration channel
    // (state().adminChannelReply), as the credential fetch awaits.
    void credentialAnswerReceived(const QString &reply);

private:
    void connectComponents();

    // sign-in (paths/)
    void signInSteps(const QString &userName, const QString &password);
    void avReminder();
    // A path that cannot start says why and gives the sign-in back at once.
    void cannotStartPath(const QString &text);
    void endWebRtcCompanion();
    // Listens for the cloud companion's lines unless it does already; false
    // when the port is taken.
    bool listenForCloudCompanion();
    // The interpreter, looked for when the start-up found none yet (empty
    // when there is none), and the companion script it runs.
    const QString &pythonInterpreter();
    QString cloudCompanionScript() const;
    // Ends whichever companion holds port 8817, waits for it to go (the
    // windows painting meanwhile or not) and starts the companion script
    // with arguments; invalid when it did not start, as the operator is
    // told with cloudCompanionNotStarted.
    StartedProgram startCloudCompanion(const QStringList &arguments, bool keepPainting);
    QString cloudCompanionNotStarted() const;
    // The setup companion of a credential fetch, started for baseName and
    // ready to be asked, or why not.
    CredentialFetchStart startSetupCompanion(const QString &baseName, const std::function<bool()> &stillWanted);
    int showNotice(const BoxRequest &request, int moreAlike);
    int showBoxNow(const BoxRequest &request);
    // A held drag or stick lets go with the stops, the demands left at zero.
    void letGoOfWheels();
    void cloudCompanionLine(const QString &line);

    // dispatcher steps (link/Dispatcher.cpp)
    void loginResendStep();
    void loginAnswer(const QString &text);
    void checkOrPlaceCall();
    void passwordAnswer(const QString &text);

    // the conferencing call (paths/ConferencingCall.cpp)
    SkypeClient &conferencingClient();
    void clientShortcut(int key);
    void placeCall(const QString &peer);
    void hangUpCall();

    // robot facts and reports (link/StatusReports.cpp)
    void robotFact(MessageKind kind, const QString &text);
    void pingEcho(const QString &text);
    void proximityReport(const QString &text);
    void batteryReport(const QString &text);
    void wirelessReport(const QString &text);
    void networkScan(const QString &text);
    void laserPresentReport(const QString &text);
    void wifiSwitchAcknowledged();
    void driveAlert(const QString &text);
    void showLinkAnswering();

    friend struct LinkFixtureAccess; // what tests set up that no message reaches

    const Platform platform;
    const QString applicationFolder;
    RobotList &robots;
    const ControllerSettings &settings;

    StatusLine status;
    QString signInUser;
    QString signInPassword;
    WheelDemands wheelDemands;

    QTimer *Timer1;
    QTimer *Timer3;
    QTimer *commandTimeOutTimer;
    QTimer *socketConnectTimer;

    std::unique_ptr<NameServer> IdHTTP1;
    WebRtcServerTransport *webRtcServer;               // the WebRTC companion's connections
    std::unique_ptr<CompanionLineServer> IdTCPServer1; // the cloud companion's lines
    std::function<int(const BoxRequest &)> boxOwner;

    NetworkServices &network;
    LinkState linkState;
    std::unique_ptr<UpdateCheck> updates;
    QString logFile;
    RepeatedNotices repeatedNotices;
    StartedProgram webRtcCompanion;
    StartedProgram setupCompanion; // the credential fetch's
    std::unique_ptr<CloudTransport> cloudSender;
    std::unique_ptr<RobotSocket> webSocketClient; // see directSocket()
    std::unique_ptr<DirectSocketTransport> socketSender;
    // the path each command leaves by: the real ones, or stand-ins
    RobotTransport *cloudTransport;
    RobotTransport *socketTransport;
    RobotTransport *webRtcTransport;
    std::vector<std::unique_ptr<RobotTransport>> standIns;
    std::unique_ptr<SkypeClient> skypeSession;
};
