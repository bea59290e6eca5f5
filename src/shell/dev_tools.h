#pragma once

#include <memory>

#include <QObject>

class QWebEnginePage;
class QWebEngineView;
class QWidget;

namespace vorn::shell {

// The web view's developer tools, for a window whose definition enables them: F12 or
// Ctrl+Shift+I in `window` opens the inspector of `page` in a window of its own, and
// closes it again. Main thread only.
class DevTools : public QObject {
 public:
  DevTools(QWidget& window, QWebEnginePage& page);
  ~DevTools() override;

  void toggle();

 private:
  QWebEnginePage& page_;
  std::unique_ptr<QWebEngineView> view_;
};

}  // namespace vorn::shell
