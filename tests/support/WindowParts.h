#pragma once
#include "link/platform/Platform.h"
#include "link/RobotLink.h"
#include "ui/TForm2.h"
#include "wire/contacts/RobotList.h"
#include "wire/settings/SettingsStore.h"

#include <memory>

// What the window works on, made in the order the program's Application
// makes it: the robot list of the application folder as it is now, the
// settings and the link, on the platform given. A window made on them must
// go before them.
struct WindowParts {
    explicit WindowParts(const Platform &platform);

    // The main window on these parts.
    std::unique_ptr<TForm2> window() { return std::make_unique<TForm2>(platform, robots, settingsStore, link); }

    const Platform platform;
    RobotList robots;
    SettingsStore settingsStore;
    RobotLink link;
};
