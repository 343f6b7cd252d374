/*
 * Answers the platform's connection question from Qt's network information. The default backend is
 * loaded once. When it is missing, or cannot report reachability, the default-constructed state
 * comes back unchanged. A Disconnected reachability clears connected; otherwise the transport
 * medium sets the LAN or modem flag. Any non-empty proxy variable in the environment adds the
 * proxy flag.
 */
#include "ui/qt_network.h"

#include <QNetworkInformation>

#include "platform/system.h"

namespace ui {

plat::ConnectionState QtNetwork::connectionState()
{
    // Loaded on the first question only: the system's backend is not
    // needed until an update starts.
    static const bool loaded = QNetworkInformation::loadDefaultBackend();
    plat::ConnectionState s;
    QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability)) return s;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected: s.connected = false; return s;
    case QNetworkInformation::Reachability::Unknown: return s;
    default: break;
    }
    // Any other medium, unknown included, sets neither the LAN nor the modem flag.
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
    case QNetworkInformation::TransportMedium::WiFi: s.flags |= plat::kConnectionLan; break;
    case QNetworkInformation::TransportMedium::Cellular:
    case QNetworkInformation::TransportMedium::Bluetooth: s.flags |= plat::kConnectionModem; break;
    default: break;
    }
    for (const char* var : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        if (!plat::system().envVar(var).empty()) s.flags |= plat::kConnectionProxy;
    return s;
}

}  // namespace ui
