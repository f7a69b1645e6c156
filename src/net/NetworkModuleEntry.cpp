// The entry of the network module that the controller loads on first need.
#include "net/QtNetworkServices.h"

extern "C" Q_DECL_EXPORT NetworkServices *quorvelbotNetworkServices()
{
    static QtNetworkServices services;
    return &services;
}
