#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace vorn::shell {

// Redirects https://app-assets.invalid/<path> to app://localhost/<path>, so that fetch()
// (which cannot load the app scheme here) reaches the embedded files. Stateless, so the
// engine may call it from whichever thread it uses.
class AssetRedirect : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace vorn::shell
