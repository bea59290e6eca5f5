#include "shell/asset_scheme.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "shell/app_origin.h"

namespace vorn::shell {

void register_app_scheme() {
  QWebEngineUrlScheme scheme(kAppScheme.toUtf8());
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

AssetSchemeHandler::AssetSchemeHandler(const config::AssetTable& assets, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), assets_(assets) {}

void AssetSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  if (!is_app_origin(url)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  auto asset = assets_.get(url.path(QUrl::FullyEncoded).toStdString());
  if (!asset) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The job may end before the engine has read the buffer; the buffer goes with the job.
  auto* body = new QBuffer(job);
  body->setData(asset->bytes.data(), static_cast<qsizetype>(asset->bytes.size()));
  job->reply(QByteArray::fromStdString(asset->mime_type), body);
}

}  // namespace vorn::shell
