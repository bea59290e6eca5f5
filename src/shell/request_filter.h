#pragma once

#include <mutex>
#include <set>

#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

#include "shell/service_addresses.h"

namespace vorn::shell {

// Every request the page makes passes here. https://app-assets.invalid/<path> goes to
// app://localhost/<path> (fetch() cannot load the app scheme in this engine); requests
// for the app origin and the configured services' origins go on; every other request is
// blocked, and each blocked origin is logged once. The engine may call it from any thread.
class RequestFilter : public QWebEngineUrlRequestInterceptor {
 public:
  RequestFilter(const ServiceAddresses& services, QObject* parent);
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

  // "scheme://host:port" with WebSocket schemes as their HTTP twins and the default port
  // written out; empty for a URL without a host.
  static QString origin_key(const QUrl& url);

 private:
  bool allowed(const QUrl& url) const;

  std::set<QString> service_origins_;
  std::mutex logged_mutex_;
  std::set<QString> logged_;
};

}  // namespace vorn::shell
