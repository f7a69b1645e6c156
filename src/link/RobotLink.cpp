#include "link/RobotLink.h"

#include "link/dialogs/UpdateCheck.h"
#include "link/Network.h"
#include "link/paths/CloudTransport.h"
#include "link/paths/CompanionLineServer.h"
#include "link/paths/DirectSocketTransport.h"
#include "link/paths/NameServer.h"
#include "link/paths/WebRtcServerTransport.h"
#include "link/platform/ApplicationFolder.h"
#include "link/platform/MessageBoxes.h"
#include "link/platform/SkypeClient.h"
#include "link/RobotTransport.h"
#include "wire/link/LinkError.h"
#include "wire/link/Stamps.h"
#include "wire/platform/AnsiText.h"
#include "wire/platform/Clock.h"
#include "wire/settings/ControllerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

QTimer *linkTimer(QObject *owner, int interval)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(interval);
    timer->setTimerType(Qt::PreciseTimer); // the drive tick and the time-outs keep their pace
    return timer;
}

} // namespace

RobotLink::RobotLink(const Platform &platform, NetworkServices &network, RobotList &robots,
                     const ControllerSettings &settings, QObject *parent)
    : QObject(parent), platform(platform), applicationFolder(::applicationFolder()), robots(robots), settings(settings),
      Timer1(linkTimer(this, 250)), Timer3(linkTimer(this, 30000)), commandTimeOutTimer(linkTimer(this, 15000)),
      socketConnectTimer(linkTimer(this, 4000)), IdHTTP1(std::make_unique<NameServer>(network)),
      webRtcServer(new WebRtcServerTransport(network, this)),
      IdTCPServer1(std::make_unique<CompanionLineServer>(network, [this](const QString &line) { cloudCompanionLine(line); })),
      network(network), updates(std::make_unique<UpdateCheck>(*this, network)),
      logFile(QDir::current().absoluteFilePath(QStringLiteral("log.txt"))),
      cloudSender(std::make_unique<CloudTransport>(network)),
      socketSender(std::make_unique<DirectSocketTransport>([this] { return webSocketClient.get(); })), cloudTransport(cloudSender.get()),
      socketTransport(socketSender.get()), webRtcTransport(webRtcServer)
{
    connectComponents();
}

RobotLink::~RobotLink() = default;

void RobotLink::connectComponents()
{
    connect(Timer1, &QTimer::timeout, this, &RobotLink::Timer1Timer);
    connect(Timer3, &QTimer::timeout, this, &RobotLink::Timer3Timer);
    connect(commandTimeOutTimer, &QTimer::timeout, this, &RobotLink::commandTimeOutTimerTimer);

    socketConnectTimer->setSingleShot(true);
    connect(socketConnectTimer, &QTimer::timeout, this, [this] {
        if (webSocketClient && !webSocketClient->isConnected())
            webSocketClient->abort();
    });
    connect(webRtcServer, &WebRtcServerTransport::textReceived, this, &RobotLink::webSocketServerOnMessage);
}

RobotSocket &RobotLink::directSocket()
{
    if (!webSocketClient) {
        RobotSocket::Handlers handlers;
        handlers.connected = [this] { webSocketClientOnConnect(); };
        handlers.textReceived = [this](const QString &text) { webSocketClientOnMessage(text); };
        handlers.disconnected = [this] { webSocketClientOnDisconnect(); };
        webSocketClient = network.robotSocket(LargestRobotMessage, std::move(handlers));
    }
    return *webSocketClient;
}

int RobotLink::showBox(const BoxRequest &request)
{
    if (request.buttons != BoxButtons::Ok) {
        repeatedNotices.questionShown();
        return showBoxNow(request);
    }
    return showNotice(request, RepeatedNotices::UnknownCount);
}

void RobotLink::showNotices(const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        showNotice({texts[i], QCoreApplication::applicationName()}, int(texts.size() - 1 - i));
}

int RobotLink::showNotice(const BoxRequest &request, int moreAlike)
{
    const std::optional<QString> text = repeatedNotices.pass(request.text, platform.clock->tickMsecs(), moreAlike);
    if (!text)
        return int(BoxAnswer::Ok);
    BoxRequest notice = request;
    notice.text = *text;
    const int answer = showBoxNow(notice);
    repeatedNotices.closed(platform.clock->tickMsecs());
    return answer;
}

int RobotLink::showBoxNow(const BoxRequest &request)
{
    return boxOwner ? boxOwner(request) : int(platform.boxes->show(nullptr, request));
}

void RobotLink::showMessage(const QString &text)
{
    showBox({text, QCoreApplication::applicationName()});
}

void RobotLink::resetState()
{
    linkState = LinkState();
}

void RobotLink::cancelAutoFallback()
{
    linkState.autoFallback = false;
}

void RobotLink::writelogfile(const QString &text)
{
    if (!settings.Logging)
        return;
    // Opened and closed for every line, so the log can be read or removed
    // while the controller runs.
    QFile log(logFile);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        throw LinkError(QStringLiteral("Cannot open file \"%1\". %2").arg(logFile, log.errorString()));
    const QByteArray line = toAnsi(timeOfDay(platform.clock->localMsecs()) + QStringLiteral(" : ") + text) + "\r\n";
    if (log.write(line) != line.size())
        throw LinkError(QStringLiteral("Cannot write file \"%1\". %2").arg(logFile, log.errorString()));
}
