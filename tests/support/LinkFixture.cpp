#include "LinkFixture.h"

#include "link/platform/ApplicationFolder.h"

RecordingPaths::RecordingPaths(RobotLink &link)
{
    auto c = std::make_unique<RecordingTransport>();
    auto s = std::make_unique<RecordingTransport>();
    auto w = std::make_unique<RecordingTransport>();
    cloud = c.get();
    socket = s.get();
    webRtc = w.get();
    link.useTransports(std::move(c), std::move(s), std::move(w));
}

QStringList RecordingPaths::sent() const
{
    return cloud->written + socket->written + webRtc->written;
}

void selectRobot(ContactList &list, const QString &conferencingPeer, const QString &cameraMemoryText)
{
    list.entries[0] = {QStringLiteral("Socket"),
                       QStringLiteral("Lab bench"),
                       QStringLiteral("192.0.2.20"), // a documentation address: no machine answers there
                       conferencingPeer,
                       QString(),
                       QString(),
                       cameraMemoryText};
    list.count = 1;
    list.lastSelected = 1;
}

LinkFixture::LinkFixture(bool realPaths)
    : robots(applicationFolder()), link(fake.platform(), network, robots, settings),
      paths(realPaths ? nullptr : std::make_unique<RecordingPaths>(link))
{
    if (paths) {
        cloud = paths->cloud;
        socket = paths->socket;
        webRtc = paths->webRtc;
    }
}

void loginUnderWayOnWebRtc(RobotLink &link)
{
    link.loginUsingWebRTC(QStringLiteral("Lab bench"));
}

void loginUnderWayOnDirectSocket(RobotLink &link)
{
    link.loginUsingDirectSocket(QStringLiteral("Lab bench"));
}

void loginUnderWayOn(RobotLink &link, ControlPath path, int cloudSessionId)
{
    switch (path) {
    case ControlPath::DirectSocket: loginUnderWayOnDirectSocket(link); break;
    case ControlPath::WebRTC: loginUnderWayOnWebRtc(link); break;
    case ControlPath::CloudService: LinkFixtureAccess::cloudLoginUnderWay(link, cloudSessionId); break;
    case ControlPath::Auto: break;
    }
}

void robotAcceptsLogin(RobotLink &link, const QString &model, std::optional<unsigned> accessoryFlags, int maxSpeed,
                       bool admin, const QString &generation)
{
    QString answer = QStringLiteral("AUTH:%1:%2:x:").arg(admin ? 1 : 0).arg(maxSpeed) + model;
    if (accessoryFlags)
        answer += u':' + QString::number(*accessoryFlags, 16).rightJustified(2, u'0');
    if (accessoryFlags && !generation.isEmpty())
        answer += u':' + generation;
    link.processIncomingData(answer);
}

void sessionOpenOnWebRtc(RobotLink &link, const QString &model, std::optional<unsigned> accessoryFlags, int maxSpeed)
{
    loginUnderWayOnWebRtc(link);
    robotAcceptsLogin(link, model, accessoryFlags, maxSpeed);
}

void robotReportsBattery(RobotLink &link, int percent)
{
    link.processIncomingData(percent < 0 ? QStringLiteral("bx") : QStringLiteral("bd12,3.5,%1").arg(percent));
}

void operatorSwitchesNetwork(RobotLink &link, const QString &network)
{
    link.switchNetwork(network, QStringLiteral("Y,") + network + QStringLiteral(",60"));
}

void RecordingPaths::forget()
{
    cloud->written.clear();
    socket->written.clear();
    webRtc->written.clear();
}

void forgetSetup(FakePlatform &fake, RobotLink &link, RecordingPaths *paths)
{
    fake.boxes.shown.clear();
    fake.journal.clear();
    fake.processes.commandLines.clear();
    link.statusBarDisplay(QString(), false);
    if (paths)
        paths->forget();
}

void LinkFixture::forgetSetup()
{
    ::forgetSetup(fake, link, paths.get());
}
