/*
 * Answers each permission request as soon as the page signals it, with a grant only if both the
 * origin and the feature qualify.
 */
#include "shell/feature_permissions.h"

#include <QWebEnginePage>

#include "shell/app_origin.h"

namespace vorn::shell {

FeaturePermissions::FeaturePermissions(QWebEnginePage& page) : QObject(&page) {
  connect(&page, &QWebEnginePage::featurePermissionRequested, this,
          [&page](const QUrl& origin, QWebEnginePage::Feature feature) {
            // Audio capture is granted on its own; a request for audio and video together is a
            // different feature and is denied.
            const bool granted =
                is_app_origin(origin) &&
                (feature == QWebEnginePage::Notifications || feature == QWebEnginePage::MediaAudioCapture);
            page.setFeaturePermission(origin, feature,
                                      granted ? QWebEnginePage::PermissionGrantedByUser
                                              : QWebEnginePage::PermissionDeniedByUser);
          });
}

}  // namespace vorn::shell
