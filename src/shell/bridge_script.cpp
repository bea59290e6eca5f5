#include "shell/bridge_script.h"

#include <QFile>
#include <nlohmann/json.hpp>

#include "shell/app_origin.h"
#include "shell/bridge_protocol.h"
#include "shell/os_info.h"

// The resource lives in a static library: without this its registration is not linked in.
static void init_bridge_resource() { Q_INIT_RESOURCE(bridge); }

namespace vorn::shell {
namespace {

QString resource_text(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QWebEngineScript bridge_script(const ServiceAddresses& services) {
  init_bridge_resource();
  const nlohmann::json settings = {
      {"object", protocol::kBridgeObject},
      {"os", os_values()},
      {"assetBase", kAssetFetchBase.toStdString()},
      {"services",
       {{"realtime", services.realtime}, {"objectStore", services.object_store}, {"media", services.media}}},
  };
  // bridge.js is one function expression; it is called with the settings.
  const QString source = resource_text(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + u'\n' +
                         resource_text(QStringLiteral(":/vorn/bridge.js")) + u'(' +
                         QString::fromStdString(settings.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace)) +
                         QStringLiteral(");\n");
  QWebEngineScript script;
  script.setName(QStringLiteral("vorn-bridge"));
  script.setSourceCode(source);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  return script;
}

}  // namespace vorn::shell
