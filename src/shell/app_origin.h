#pragma once

#include <QString>
#include <QUrl>

namespace vorn::shell {

// The embedded front end lives at app://localhost/…; fetch() cannot load that scheme in
// this engine, so assets are fetched from a reserved base that is redirected to it.
inline const QString kAppScheme = QStringLiteral("app");
inline const QString kAppHost = QStringLiteral("localhost");
inline const QString kAssetFetchBase = QStringLiteral("https://app-assets.invalid/");

// app://localhost/<path>
QUrl app_url(const QString& path);
// True for any URL of the app origin (scheme and host exactly, no port).
bool is_app_origin(const QUrl& url);

}  // namespace vorn::shell
