#pragma once

#include <QWebEngineUrlSchemeHandler>

#include "config/asset_table.h"

namespace vorn::shell {

// Declares the app scheme to the engine. Must run once, before the QApplication exists.
void register_app_scheme();

// Answers app://localhost/… from the embedded asset table. The engine calls it on the main
// thread; each file is decompressed on a worker of the global thread pool, straight into the
// reply's buffer, and the reply is sent from the main thread.
class AssetSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  AssetSchemeHandler(const config::AssetTable& assets, QObject* parent);
  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  const config::AssetTable& assets_;
};

}  // namespace vorn::shell
