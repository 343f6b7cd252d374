/*
 * Keeps the installed Network, falling back to a static HeadlessNetwork that pops queued states
 * before repeating its fixed one.
 */
#include "platform/network.h"

namespace plat {

namespace {
Network* current = nullptr;
}

ConnectionState HeadlessNetwork::connectionState()
{
    if (next.empty()) return state;
    const ConnectionState s = next.front();
    next.pop_front();
    return s;
}

Network& network()
{
    static HeadlessNetwork headless;
    return current ? *current : headless;
}

void setNetwork(Network* n) { current = n; }

}  // namespace plat
