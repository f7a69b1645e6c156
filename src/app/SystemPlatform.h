#pragma once
#include "link/platform/KeyStrokes.h"
#include "link/platform/Pause.h"
#include "link/platform/Platform.h"
#include "link/platform/ProcessRunner.h"
#include "link/platform/Shell.h"
#include "link/platform/SingleInstance.h"
#include "link/platform/SkypeClient.h"
#include "ui/platform/CursorPointer.h"
#include "ui/platform/SdlJoysticks.h"
#include "ui/platform/WidgetMessageBoxes.h"
#include "ui/platform/X11Screensaver.h"
#include "wire/platform/Clock.h"

// The real services of this platform.
class SystemPlatform {
public:
    Platform platform()
    {
        return {&clock,    &pause,     &boxes,   &shell,     &skype,      &keys,
                &instance, &processes, &pointer, &joysticks, &screensaver};
    }

private:
    SystemClock clock;
    ThreadPause pause;
    WidgetMessageBoxes boxes;
    ProcessShell shell;
    AbsentSkypeAutomation skype;
    NoKeyStrokes keys;
    LocalSingleInstance instance;
    ChildProcessRunner processes;
    CursorPointer pointer;
    SdlJoysticks joysticks;
    X11Screensaver screensaver;
};
