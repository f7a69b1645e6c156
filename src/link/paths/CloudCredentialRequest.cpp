// The setup wizard's credential fetch, as the link runs it: the cloud
// companion started in its setup mode for the robot's base name, and one
// "GETKEY," request. Its answer comes back as an "AdminChannel" line on the
// companion's port, which the dispatcher hands on as credentialAnswerReceived.
#include "link/RobotLink.h"

#include "link/platform/Pause.h"
#include "link/platform/Shell.h"

namespace {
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
    if (pythonInterpreter().isEmpty())
        return {false, QStringLiteral("No Python interpreter was found, so QCS cannot be used.\r\n"
                                      "Install Python 3 and validate again")};
    endCredentialFetch(); // our own setup companion too
    setupCompanion = startCloudCompanion({QStringLiteral("admin"), baseName}, true);
    if (!setupCompanion.isValid())
        return {false, cloudCompanionNotStarted()};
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
