#pragma once
#include "link/platform/Screensaver.h"

// Resets the X server's screen saver; without an X display there is none.
class X11Screensaver : public Screensaver {
public:
    void restartIdleTime() override;
};
