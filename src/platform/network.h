#pragma once
// The computer's connection to the internet, as the system reports it.
#include <deque>

namespace plat {

// How the connection is made; several may be reported together.
enum ConnectionFlag : unsigned {
    kConnectionModem = 1,
    kConnectionLan = 2,
    kConnectionProxy = 4,
    kConnectionModemBusy = 8,
};

struct ConnectionState {
    // False only when the system says there is no connection: a state it
    // cannot tell counts as connected, so the request itself finds out.
    bool connected = true;
    unsigned flags = 0;
};

class Network {
public:
    virtual ~Network() = default;
    virtual ConnectionState connectionState() = 0;
};

// Answers the queued states first, then `state`.
class HeadlessNetwork : public Network {
public:
    ConnectionState connectionState() override;
    ConnectionState state;
    std::deque<ConnectionState> next;
};

// Headless (connected, how unknown) until the front end installs its own.
Network& network();
void setNetwork(Network* n);

}  // namespace plat
