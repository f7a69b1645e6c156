#pragma once
#include "FakePlatform.h"
#include "RecordingTransport.h"
#include "wire/contacts/RobotList.h"
#include "link/paths/NameServer.h"
#include "link/paths/WebRtcServerTransport.h"
#include "link/RobotLink.h"
#include "net/QtNetworkServices.h"
#include "wire/link/Stamps.h"
#include "wire/settings/ControllerSettings.h"

#include <QTimer>
#include <optional>

// The three paths of a link, recording what leaves by each.
struct RecordingPaths {
    explicit RecordingPaths(RobotLink &link);

    RecordingTransport *cloud;
    RecordingTransport *socket;
    RecordingTransport *webRtc;

    // Every text the robot was sent, on whichever path.
    QStringList sent() const;
    // Forgets what was sent so far.
    void forget();
};

// The accessory flags of the robot's login answer (hexadecimal).
namespace AccessoryFlags {
constexpr unsigned Pan360 = 0x20;
constexpr unsigned MultiRadio = 0x10;
constexpr unsigned Headlights = 0x08;
} // namespace AccessoryFlags

// What a test sets up that no message of the robot's and no command of the
// operator's brings in one step; the rest comes through the steps below.
struct LinkFixtureAccess {
    // The path tried is set by signIn alone, which first asks the name server.
    static void setPathAttempt(RobotLink &link, ControlPath path) { link.linkState.pathAttempt = int(path); }
    // A cloud login under way with the session id given: loginUsingQCS draws
    // the id at random and starts the companion from the program's folder.
    static void cloudLoginUnderWay(RobotLink &link, int sessionId)
    {
        signInState(link, true, false, ControlPath::CloudService);
        link.linkState.cloudSessionId = sessionId;
    }
    // A ping that left before the test's clock began (Timer1Timer's, without its send).
    static void pingLeftAt(RobotLink &link, qint64 time)
    {
        link.linkState.lastPingTime = link.linkState.FStartTime = time;
        link.linkState.lastPingStamp = millisecondStamp(time);
    }
    // Three resends are allowed in the life of a process; earlier ones take as many logins.
    static void setLoginResendCount(RobotLink &link, int count) { link.linkState.loginResendCount = count; }
    // The login type follows the name server's version answer to signIn.
    static void setLoginType(RobotLink &link, int type) { link.linkState.loginType = type; }
    // The credentials are taken by signIn, which first asks the name server.
    static void setCredentials(RobotLink &link, const QString &userName, const QString &password)
    {
        link.signInUser = userName;
        link.signInPassword = password;
    }
    // The robot's model, generation and accessories as its login answer tells
    // them, but without the session start that answer brings and the pan it
    // always offers, and with headlights on a table-top robot too: tests that
    // open the drive view or start the session by hand.
    static void robotKnownAs(RobotLink &link, const QString &model, unsigned accessoryFlags = 0,
                             const QString &generation = QStringLiteral("0"))
    {
        LinkState &s = link.linkState;
        s.robotModel = model;
        s.robotGeneration = generation;
        s.pan360 = accessoryFlags & AccessoryFlags::Pan360;
        s.multiRadioPresent = accessoryFlags & AccessoryFlags::MultiRadio;
        s.headlightsPresent = accessoryFlags & AccessoryFlags::Headlights;
    }
    // The sign-in watchdog running again after the login answer stopped it
    // (Timer3Timer's first case): no message restarts it within a session.
    static void signInWatchdogRunsAgain(RobotLink &link) { link.Timer3->start(); }
    // A session's time-out shorter than the link's 15 s, for a test that waits for it.
    static void shortenCommandTimeOut(RobotLink &link, int milliseconds)
    {
        link.commandTimeOutTimer->setInterval(milliseconds);
    }
    // The status line's own timer runs its handler only after seconds.
    static StatusLine &statusLine(RobotLink &link) { return link.status; }
    // Any state of a sign-in at once, for the dispatcher's fuzzer: also
    // states no run of messages reaches, which the dispatcher must bear too.
    static void signInState(RobotLink &link, bool loginRequested, bool sessionOpen, std::optional<ControlPath> path)
    {
        link.linkState.loginRequested = loginRequested;
        link.linkState.sessionOpen = sessionOpen;
        link.linkState.activePath = path;
    }
    // The watchdog and the time-out stopped, as a fresh link has them.
    static void stopLinkTimers(RobotLink &link)
    {
        link.Timer3->stop();
        link.commandTimeOutTimer->stop();
    }
    // A name server with a shorter time-out than the program's.
    static void useNameServer(RobotLink &link, std::unique_ptr<NameServer> names) { link.IdHTTP1 = std::move(names); }
};

// Steps that bring a link where a test starts, the way the robot's messages
// and the operator's commands bring it there. Each does all that the
// program does at that step: what it sends, shows and starts.

// A login is under way on the WebRTC path: the companion's server listens on
// port 9002, the companion is started (journalled), the status line says
// so and the sign-in watchdog runs 20 s. The first attempt of a link shows
// the A/V reminder box.
void loginUnderWayOnWebRtc(RobotLink &link);
// A login is under way on the direct socket to the selected robot's address:
// its reachability is checked (the processes double answers 0), the socket
// opened, the status line says so and the sign-in watchdog runs 6 s. The
// first attempt of a link shows the A/V reminder box.
void loginUnderWayOnDirectSocket(RobotLink &link);
// A login under way on the path given, as the two above; on the cloud path
// with the session id given, and with no companion started.
void loginUnderWayOn(RobotLink &link, ControlPath path, int cloudSessionId = 0xBEEF);
// The robot accepts the pending login of a user (an administrator or not)
// with the top speed given, saying it is the model given with the accessory
// flags given (none: an answer without them) and of the generation given
// (with flags only): the session opens as
// callAnswered opens it (the acceleration is sent, the time-out runs, the
// status line says "Logged in via ...", the drive view opens).
void robotAcceptsLogin(RobotLink &link, const QString &model = QStringLiteral("M3"),
                       std::optional<unsigned> accessoryFlags = {}, int maxSpeed = 100, bool admin = true,
                       const QString &generation = {});
// A session is open on the WebRTC path with the robot given.
void sessionOpenOnWebRtc(RobotLink &link, const QString &model = QStringLiteral("M3"),
                         std::optional<unsigned> accessoryFlags = {}, int maxSpeed = 100);
// The robot reports its battery on battery power at the percentage given
// (-1: no battery fitted).
void robotReportsBattery(RobotLink &link, int percent);
// The operator asks the robot to join the wireless network named (as the
// Wi-Fi dialog does): the command leaves and the robot's confirmation is awaited.
void operatorSwitchesNetwork(RobotLink &link, const QString &network);
// Forgets what a link's setup showed, journalled, ran and said on the status
// line, and with paths what it sent, so that a test sees only what follows.
void forgetSetup(FakePlatform &fake, RobotLink &link, RecordingPaths *paths);

// A contact list with one robot, "Lab bench" on the direct socket at an
// address no machine has (a login to it reaches no one), selected.
void selectRobot(ContactList &list, const QString &conferencingPeer = QStringLiteral("Other"),
                 const QString &cameraMemoryText = QStringLiteral("45:45:45:45:45:45"));

// A robot link without a window, on doubles of the platform, its three
// paths recording (or, with realPaths, its own WebSocket client and servers).
struct LinkFixture {
    explicit LinkFixture(bool realPaths = false);

    FakePlatform fake;
    QtNetworkServices network;
    RobotList robots;
    ControllerSettings settings;
    RobotLink link;
    std::unique_ptr<RecordingPaths> paths;
    RecordingTransport *cloud = nullptr;
    RecordingTransport *socket = nullptr;
    RecordingTransport *webRtc = nullptr;

    QStringList sent() const { return paths ? paths->sent() : QStringList(); }
    // Forgets what the setup sent, showed, journalled and said on the status line.
    void forgetSetup();
    void selectRobot(const QString &conferencingPeer = QStringLiteral("Other"),
                     const QString &cameraMemoryText = QStringLiteral("45:45:45:45:45:45"))
    {
        ::selectRobot(robots.contactList, conferencingPeer, cameraMemoryText);
    }
};
