#include "shell/asset_scheme.h"

#include <QBuffer>
#include <QByteArray>
#include <QPointer>
#include <QThreadPool>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "shell/app_origin.h"
#include "shell/main_thread.h"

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
  // The engine may drop the job (a cancelled request) while its file is decompressed.
  QPointer<QWebEngineUrlRequestJob> pending(job);
  QThreadPool::globalInstance()->start(
      [assets = assets_, pending, path = url.path(QUrl::FullyEncoded).toStdString()] {
        QByteArray bytes;
        auto asset = assets.get_into(path, [&bytes](std::size_t length) {
          bytes.resize(static_cast<qsizetype>(length));
          return bytes.data();
        });
        post_to_main([pending, bytes = std::move(bytes), asset = std::move(asset)] {
          if (!pending) return;
          if (!asset) {
            pending->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
          }
          // The job may end before the engine has read the buffer; the buffer goes with the job.
          auto* body = new QBuffer(pending);
          body->setData(bytes);  // shares the bytes, no copy
          pending->reply(QByteArray::fromStdString(asset->mime_type), body);
        });
      });
}

}  // namespace vorn::shell
