#pragma once
#include "app/SystemPlatform.h"
#include "link/RobotLink.h"
#include "net/QtNetworkServices.h"
#include "ui/TForm2.h"
#include "wire/contacts/RobotList.h"
#include "wire/settings/SettingsStore.h"

#include <QString>
#include <optional>

// The controller put together: the services of the operating system, the
// network, the robot list and the settings, the link to the robot and the
// window on them, made in this order and ended in the reverse one.
class Application {
public:
    Application();

    // The start-up, the window shown at its end; a value means the process
    // must end now with that exit status (a second controller, a missing file).
    std::optional<int> start();

private:
    const QString folder; // the program's files, also its working folder
    SystemPlatform system;
    QtNetworkServices network;
    RobotList robots;
    SettingsStore settingsStore;
    RobotLink link;
    TForm2 window;
};
