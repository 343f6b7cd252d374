#pragma once
// The connection state from the system, through Qt's network information:
// no connection only when the system says so; a state it cannot tell
// counts as connected. A proxy named in the environment (which the
// downloads use) is reported as such.
#include "platform/network.h"

namespace ui {

class QtNetwork : public plat::Network {
public:
    plat::ConnectionState connectionState() override;
};

}  // namespace ui
