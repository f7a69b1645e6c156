#pragma once
#include "link/platform/Platform.h"
#include "link/RobotLink.h"
#include "net/QtNetworkServices.h"
#include "ui/TForm2.h"
#include "wire/contacts/RobotList.h"
#include "wire/settings/SettingsStore.h"

#include <memory>

// What the window works on, made in the order the program's Application
// makes it: the network, the robot list of the application folder as it is
// now, the settings and the link, on the platform given. A window made on them must
// go before them.
struct WindowParts {
    explicit WindowParts(const Platform &platform);

    // The main window on these parts.
    std::unique_ptr<TForm2> window() { return std::make_unique<TForm2>(platform, robots, settingsStore, link); }

    const Platform platform;
    QtNetworkServices network;
    RobotList robots;
    SettingsStore settingsStore;
    RobotLink link;
};

// The left button pressed on the drive pad's centre: the pad is held (its
// stops sent).
void holdPad(TForm2 &window);

// A control of the window by its form name (its objectName); the test ends
// at once when the window has none of that name and type.
template <typename W> W *control(const QObject &window, const char *name)
{
    W *found = window.findChild<W *>(QLatin1String(name));
    if (!found)
        qFatal("the window has no control %s", name);
    return found;
}
template <typename W> W *control(const QObject *window, const char *name)
{
    return control<W>(*window, name);
}
template <typename W, typename Window> W *control(const std::unique_ptr<Window> &window, const char *name)
{
    return control<W>(*window, name);
}
