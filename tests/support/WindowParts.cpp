#include "WindowParts.h"

#include "link/platform/ApplicationFolder.h"

WindowParts::WindowParts(const Platform &platform)
    : platform(platform), robots(applicationFolder()), link(platform, robots, settingsStore.settings)
{
}
