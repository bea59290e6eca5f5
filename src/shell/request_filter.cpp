/*
 * Redirects, passes or blocks each request of the page. Configured addresses and request URLs are
 * reduced to keys by the same origin_key, so plain string equality decides. The service origins
 * stay unchanged after construction and are read without a lock, while the set of logged origins
 * needs its mutex.
 */
#include "shell/request_filter.h"

#include <cstdio>

#include "shell/app_origin.h"

namespace vorn::shell {

RequestFilter::RequestFilter(const ServiceAddresses& services, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent) {
  for (const std::string* address : {&services.api, &services.realtime, &services.object_store, &services.media}) {
    const QString key = origin_key(QUrl(QString::fromStdString(*address), QUrl::StrictMode));
    // An empty key must stay out, or every URL without an origin would match it.
    if (!key.isEmpty()) service_origins_.insert(key);
  }
}

QString RequestFilter::origin_key(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return {};
  QString scheme = url.scheme().toLower();
  if (scheme == u"ws") scheme = QStringLiteral("http");
  else if (scheme == u"wss") scheme = QStringLiteral("https");
  if (scheme != u"http" && scheme != u"https") return {};
  // With wss, host Media and no port, the key holds https, media and 443, just as for an https
  // request to that host.
  const int port = url.port(scheme == u"https" ? 443 : 80);
  return scheme + QStringLiteral("://") + url.host().toLower() + u':' + QString::number(port);
}

bool RequestFilter::allowed(const QUrl& url) const {
  const QString scheme = url.scheme();
  if (is_app_origin(url) || scheme == u"data" || scheme == u"blob" || scheme == u"devtools") return true;
  return service_origins_.contains(origin_key(url));
}

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
  const QString url = info.requestUrl().toString(QUrl::FullyEncoded);
  if (url.startsWith(kAssetFetchBase)) {
    info.redirect(QUrl(app_url(QStringLiteral("/")).toString() + url.mid(kAssetFetchBase.size())));
    return;
  }
  if (allowed(info.requestUrl())) return;
  info.block(true);
  QString origin = origin_key(info.requestUrl());
  if (origin.isEmpty()) origin = info.requestUrl().scheme() + u':';
  std::lock_guard lock(logged_mutex_);
  if (logged_.insert(origin).second)
    std::fprintf(stderr, "[page] blocked requests to %s: not the app or a configured service\n", qPrintable(origin));
}

}  // namespace vorn::shell
