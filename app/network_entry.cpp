#include "network/network_release_fetcher.h"

// Entry of the network module: the application loads it when the first update check starts, so
// that start-up maps neither Qt Network nor the TLS, Kerberos and proxy libraries behind it.
extern "C" __attribute__((visibility("default"))) korvane::ReleaseFetcher* korvaneCreateReleaseFetcher()
{
    return new korvane::NetworkReleaseFetcher();
}
