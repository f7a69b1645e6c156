#include "app/CommandLine.h"
#include "app/ControllerApplication.h"
#include "app/SystemPlatform.h"
#include "link/platform/ApplicationFolder.h"
#include "net/QtNetworkServices.h"
#include "ui/platform/SessionShutdown.h"
#include "ui/TForm2.h"

#include <QDir>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    ControllerApplication app(argc, argv);
    QDir::setCurrent(applicationFolder());

    SystemPlatform system;
    QtNetworkServices network;
    TForm2 window(system.platform(), network);
    // the end of the desktop session ends the controller, the wheels stopped first
    endProcessWhenSessionEnds([&window] { window.link.stopWheelsNow(); });
    QObject::connect(&window, &TForm2::mustEnd, &QCoreApplication::exit);
    if (const std::optional<int> exitStatus = window.FormCreate())
        return *exitStatus;
    window.show();
    return app.exec();
}
