#include "link/Network.h"

#include "wire/link/LinkError.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <atomic>
#include <mutex>

namespace {

std::atomic<NetworkServices *> handedOver{nullptr};

// The module sits beside the program, in the build folder as installed.
NetworkServices *loadModule()
{
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quorvelbot-network")));
    using Entry = NetworkServices *(*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve("quorvelbotNetworkServices"));
    if (!entry)
        throw LinkError(QStringLiteral("Cannot load the network module: ") + module.errorString());
    return entry(); // the module stays loaded for the rest of the run
}

} // namespace

NetworkServices &network()
{
    if (NetworkServices *services = handedOver.load())
        return *services;
    // the cloud companion's sender threads may ask at the same time as the window
    static std::mutex loading;
    static NetworkServices *loaded = nullptr;
    const std::lock_guard<std::mutex> hold(loading);
    if (!loaded)
        loaded = loadModule();
    return *loaded;
}

void useNetworkServices(NetworkServices *services)
{
    handedOver.store(services);
}
