/*
 * Requests under the reserved base are redirected with that prefix replaced by the app root,
 * keeping the encoded rest.
 */
#include "shell/asset_redirect.h"

#include "shell/app_origin.h"

namespace vorn::shell {

void AssetRedirect::interceptRequest(QWebEngineUrlRequestInfo& info) {
  const QString url = info.requestUrl().toString(QUrl::FullyEncoded);
  if (!url.startsWith(kAssetFetchBase)) return;
  info.redirect(QUrl(app_url(QStringLiteral("/")).toString() + url.mid(kAssetFetchBase.size())));
}

}  // namespace vorn::shell
