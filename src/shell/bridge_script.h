#pragma once

#include <QWebEngineScript>

namespace vorn::shell {

// Qt's qwebchannel.js followed by our bridge script (window.__VORN__), for the main
// frame's main world at document creation.
QWebEngineScript bridge_script();

}  // namespace vorn::shell
