#include "link/dialogs/UpdateCheck.h"

#include "link/Network.h"
#include "link/paths/NameServer.h"
#include "link/platform/MessageBoxes.h"
#include "link/RobotLink.h"
#include "wire/dialogs/VersionCheck.h"
#include "wire/link/ControllerVersion.h"

#include <QPointer>

const QString UpdateCheck::ControllerFile = QStringLiteral("/downloads/QuorvelBotVindraController.txt");
const QString UpdateCheck::RobotFile = QStringLiteral("/downloads/quorvelbotVindra.txt");

UpdateCheck::UpdateCheck(RobotLink &link, NetworkServices &network, int answerLimitMs, QObject *parent)
    : QObject(parent), link(link), network(network), answerLimit(answerLimitMs)
{
}

void UpdateCheck::GetInetFileIndy(const QString &path, Downloaded done)
{
    WebRequest request;
    request.url = makerServerUrl(path);
    request.headers = {{"User-Agent", "QuorvelBotController"},
                       {"Connection", "Keep-Alive"},
                       {"Proxy-Connection", "Keep-Alive"},
                       {"Cache-Control", "no-cache"}};
    request.answerLimitMs = answerLimit;
    request.largestAnswer = LargestFileBytes;
    // the check may be gone when the answer comes
    network.startHttp(request, [self = QPointer<UpdateCheck>(this), done](const WebAnswer &answer) {
        if (self)
            done(answer.succeeded() ? std::optional<QByteArray>(answer.body) : std::nullopt);
    });
}

void UpdateCheck::begin()
{
    if (checksRunning++ == 0)
        emit checkingChanged(true);
}

void UpdateCheck::end()
{
    if (--checksRunning == 0)
        emit checkingChanged(false);
}

void UpdateCheck::checkforUpdates()
{
    begin();
    GetInetFileIndy(ControllerFile, [this](const std::optional<QByteArray> &body) {
        if (!body) {
            link.showBox({QStringLiteral("Error contacting update server"), QStringLiteral("Error Message")});
        } else {
            const QString notice = controllerUpdateNotice(ControllerVersion, publishedVersion(*body));
            if (!notice.isEmpty())
                link.showBox({notice, QStringLiteral("Updates"), BoxIcon::Warning});
        }
        end();
    });
}

void UpdateCheck::checkOnDemand(BoxShower showBox)
{
    if (isChecking())
        return;
    onDemandBoxes = std::move(showBox);
    if (!onDemandBoxes)
        onDemandBoxes = [this](const BoxRequest &request) { return link.showBox(request); };
    begin();
    GetInetFileIndy(ControllerFile, [this](const std::optional<QByteArray> &body) {
        ManualUpdateCheck check;
        check.controllerVersion = ControllerVersion;
        if (body)
            check.publishedController = publishedVersion(*body);
        else
            showConnectionError();
        check.inSession = link.state().inSession;
        if (!check.inSession) {
            report(check);
            return;
        }
        check.robotVersion = robotApplicationVersion(link.state().robotModel);
        GetInetFileIndy(RobotFile, [this, check](const std::optional<QByteArray> &robotBody) mutable {
            if (robotBody)
                check.publishedRobot = publishedVersion(*robotBody);
            else
                showConnectionError();
            report(check);
        });
    });
}

void UpdateCheck::showConnectionError()
{
    onDemandBoxes({QStringLiteral("Error Contacting Server"), QStringLiteral("Error Message")});
}

void UpdateCheck::report(const ManualUpdateCheck &check)
{
    const QString text = manualUpdateReport(check);
    if (!text.isEmpty())
        onDemandBoxes({text, QStringLiteral("Updates"), BoxIcon::Warning});
    end();
}
