#pragma once

#include <QObject>

class QWebEnginePage;

namespace vorn::shell {

// Answers the page's feature permission requests: the app origin may show notifications and
// capture audio (voice rooms); every other origin and feature is denied, never left waiting.
class FeaturePermissions : public QObject {
 public:
  explicit FeaturePermissions(QWebEnginePage& page);
};

}  // namespace vorn::shell
