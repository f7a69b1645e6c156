// What the dialogs ask of the robot through the link: the wireless
// network, the user list and the top speed.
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
