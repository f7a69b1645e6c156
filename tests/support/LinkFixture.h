#pragma once
#include "FakePlatform.h"
#include "RecordingTransport.h"
#include "wire/contacts/RobotList.h"
#include "link/paths/NameServer.h"
#include "link/paths/WebRtcServerTransport.h"
#include "link/RobotLink.h"
#include "net/QtNetworkServices.h"
#include "wire/settings/ControllerSettings.h"

#include <QTimer>

// The three paths of a link, recording what leaves by each.
struct RecordingPaths {
    explicit RecordingPaths(RobotLink &link);

    RecordingTransport *cloud;
    RecordingTransport *socket;
    RecordingTransport *webRtc;

    // Every text the robot was sent, on whichever path.
    QStringList sent() const;
};

// The link's record, for a test to put it where no message or command of
// the robot's or the operator's brings it in one step.
struct LinkFixtureAccess {
    static LinkState &state(RobotLink &link) { return link.linkState; }
    static QTimer &Timer3(RobotLink &link) { return *link.Timer3; }
    static QTimer &commandTimeOutTimer(RobotLink &link) { return *link.commandTimeOutTimer; }
    static StatusLine &statusLine(RobotLink &link) { return link.status; }
    static WebRtcServerTransport &webRtcServer(RobotLink &link) { return *link.webRtcServer; }
    static void useNameServer(RobotLink &link, std::unique_ptr<NameServer> names) { link.IdHTTP1 = std::move(names); }
    static void setCredentials(RobotLink &link, const QString &userName, const QString &password)
    {
        link.signInUser = userName;
        link.signInPassword = password;
    }
};
inline LinkState &writableState(RobotLink &link)
{
    return LinkFixtureAccess::state(link);
}

// A contact list with one robot, "Lab bench" on the direct socket, selected.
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
    void selectRobot(const QString &conferencingPeer = QStringLiteral("Other"),
                     const QString &cameraMemoryText = QStringLiteral("45:45:45:45:45:45"))
    {
        ::selectRobot(robots.contactList, conferencingPeer, cameraMemoryText);
    }
};
