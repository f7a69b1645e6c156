// What the dialogs ask of the robot and of the cloud companion through the
// link: the wireless network, the user list and the top speed, the cloud
// credentials.
#include "link/RobotLink.h"

void RobotLink::switchNetwork(const QString &network, const QString &command)
{
    // kept for the robot's confirmation, which names the network
    linkState.requestedNetwork = network;
    sendData(command, 0);
    linkState.wifiSwitchPending = true;
}

void RobotLink::requestUserList()
{
    linkState.userListText.clear();
    sendData(QStringLiteral("A"), 1);
}

void RobotLink::setMaxSpeed(int speed)
{
    linkState.maxSpeed = speed;
}

void RobotLink::requestCloudCredentials(const QString &userName, const QString &password)
{
    linkState.credentialAnswerAwaited = true;
    sendViaQuorvelCloud(QStringLiteral("GETKEY,") + userName + u',' + password);
    linkState.adminChannelReply.clear();
}

void RobotLink::stopAwaitingCredentials()
{
    linkState.credentialAnswerAwaited = false;
}
