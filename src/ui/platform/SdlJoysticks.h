#pragma once
#include "link/platform/Joysticks.h"

struct SdlLibrary;

// Controllers through SDL's joystick subsystem (no window needed), started
// when a joystick is first looked for.
class SdlJoysticks : public Joysticks {
public:
    SdlJoysticks();
    ~SdlJoysticks() override;

    int deviceCount() override;
    std::optional<JoystickCapabilities> capabilities(int id) override;
    std::optional<JoystickReading> read(int id) override;
    bool isAttached(int id) override;
    void capture(int id, std::function<void(const JoystickChange &)> onChange) override;
    void releaseCapture(int id) override;
    bool setThreshold(int id, quint16 threshold) override;
    std::optional<quint16> threshold(int id) override;

    // How often a captured device is looked at.
    static constexpr int WatchPeriod = 10;

private:
    struct Device;
    Device *device(int id);
    // SDL with its joystick subsystem running; null when it cannot start
    const SdlLibrary *started();
    const SdlLibrary *sdl = nullptr;
    bool startTried = false;
    void reportChanges(int id);
    std::array<std::unique_ptr<Device>, 2> devices;
};
