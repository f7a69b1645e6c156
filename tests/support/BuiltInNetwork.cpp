// The tests link the network's parts in rather than load the module.
#include "link/Network.h"
#include "net/QtNetworkServices.h"

namespace {
const bool handedOver = [] {
    static QtNetworkServices services;
    useNetworkServices(&services);
    return true;
}();
} // namespace
