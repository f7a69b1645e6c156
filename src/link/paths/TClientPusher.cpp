#include "link/paths/TClientPusher.h"

#include "link/Network.h"
#include "wire/platform/AnsiText.h"

namespace {
// Loopback connects or refuses at once; the bound only keeps a stuck peer
// from holding a sender forever.
constexpr int StepTimeoutMs = 5000;
} // namespace

TClientPusher::TClientPusher(NetworkServices &network, QString msgtosend, QString iptosend)
    : network(network), msgtosend(std::move(msgtosend)), iptosend(std::move(iptosend))
{
    setAutoDelete(true);
}

void TClientPusher::run()
{
    network.pushBytes(iptosend, CompanionPort, toAscii7(msgtosend) + "\r\n", StepTimeoutMs);
}
