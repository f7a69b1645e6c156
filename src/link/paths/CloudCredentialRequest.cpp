// The setup wizard's credential fetch, as the link runs it: the cloud
// companion started in its setup mode for the robot's base name, and one
// "GETKEY," request. Its answer comes back as an "AdminChannel" line on the
// companion's port, which the dispatcher hands on as credentialAnswerReceived.
#include "link/RobotLink.h"

#include "link/platform/Pause.h"
#include "link/platform/Shell.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr int StopperPauseMs = 1000;
constexpr int CompanionStartPauseMs = 1500;
} // namespace

CredentialFetchStart RobotLink::fetchCloudCredentials(const QString &userName, const QString &password,
                                                      const QString &baseName, const std::function<bool()> &stillWanted)
{
    if (!listenForCloudCompanion())
        return {false, QStringLiteral("Could not open necessary port for communication")};
    statusBarDisplay(QStringLiteral("Waiting for QCS Module to start..."), false);
    const CredentialFetchStart start = startSetupCompanion(baseName, stillWanted);
    if (!start.asked) {
        statusBarDisplay(QString(), false);
        return start;
    }
    linkState.credentialAnswerAwaited = true;
    sendViaQuorvelCloud(QStringLiteral("GETKEY,") + userName + u',' + password);
    linkState.adminChannelReply.clear();
    return start;
}

CredentialFetchStart RobotLink::startSetupCompanion(const QString &baseName, const std::function<bool()> &stillWanted)
{
    const QString python = pythonInterpreter();
    if (python.isEmpty())
        return {false, QStringLiteral("No Python interpreter was found, so QCS cannot be used.\r\n"
                                      "Install Python 3 and validate again")};
    // our own setup companion, and whichever companion still holds port 8817
    endCredentialFetch();
    platform.shell->open(companionStopper(), {});
    platform.pause->pauseRepainting(StopperPauseMs);

    const QString companion = cloudCompanionScript();
    if (QFileInfo(companion).isFile())
        setupCompanion =
            platform.shell->open(python, {companion, QStringLiteral("admin"), baseName}, QFileInfo(companion).path());
    if (!setupCompanion.isValid())
        return {false, QStringLiteral("Could not start the QCS companion \"%1\" with \"%2\"")
                           .arg(QDir::toNativeSeparators(companion), python)};
    platform.pause->pauseRepainting(CompanionStartPauseMs);
    // the windows kept working meanwhile: an asker that went away asks nothing
    if (!stillWanted()) {
        endCredentialFetch();
        return {};
    }
    return {true, QString()};
}

void RobotLink::endCredentialFetch()
{
    linkState.credentialAnswerAwaited = false;
    if (setupCompanion.isValid())
        platform.shell->end(setupCompanion);
    setupCompanion = {};
}
