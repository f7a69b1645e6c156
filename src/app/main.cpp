#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ControllerApplication.h"

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    ControllerApplication app(argc, argv);
    Application controller;
    if (const std::optional<int> exitStatus = controller.start())
        return *exitStatus;
    return app.exec();
}
