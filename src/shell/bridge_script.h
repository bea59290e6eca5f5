#pragma once

#include <QWebEngineScript>

#include "shell/service_addresses.h"

namespace vorn::shell {

// Qt's qwebchannel.js followed by our bridge script (window.__VORN__), for the main
// frame's main world at document creation. The page reads the service addresses there.
QWebEngineScript bridge_script(const ServiceAddresses& services);

}  // namespace vorn::shell
