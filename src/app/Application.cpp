#include "app/Application.h"

#include "link/platform/ApplicationFolder.h"
#include "ui/platform/SessionShutdown.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The controller works in the folder of its files from the start.
QString enterApplicationFolder()
{
    const QString folder = applicationFolder();
    QDir::setCurrent(folder);
    return folder;
}

} // namespace

Application::Application()
    : folder(enterApplicationFolder()),
      robots(folder),
      link(system.platform(), network, robots, settingsStore.settings),
      window(system.platform(), robots, settingsStore, link)
{
}

std::optional<int> Application::start()
{
    // the end of the desktop session ends the controller, the wheels stopped first
    endProcessWhenSessionEnds([this] { link.stopWheelsNow(); });
    QObject::connect(&window, &TForm2::mustEnd, &QCoreApplication::exit);
    if (const std::optional<int> exitStatus = window.FormCreate())
        return exitStatus;
    window.show();
    return std::nullopt;
}
