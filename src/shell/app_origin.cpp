/*
 * Builds and recognises URLs of a single origin; a path without a leading slash gains one, "a.js"
 * becoming "/a.js".
 */
#include "shell/app_origin.h"

namespace vorn::shell {

QUrl app_url(const QString& path) {
  QUrl url;
  url.setScheme(kAppScheme);
  url.setHost(kAppHost);
  url.setPath(path.startsWith(u'/') ? path : u'/' + path);
  return url;
}

bool is_app_origin(const QUrl& url) {
  return url.scheme() == kAppScheme && url.host() == kAppHost && url.port() == -1;
}

}  // namespace vorn::shell
