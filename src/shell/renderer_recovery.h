#pragma once

#include <deque>

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>

class QWebEnginePage;
class QWidget;

namespace vorn::shell {

// Brings the page back when its renderer process dies: it is loaded again, at most
// kMaxReloads times in kWindowMs; past that the user gets an error window and the
// application ends. The session lives in the native side, so a reload keeps it.
// Main thread only.
class RendererRecovery : public QObject {
 public:
  static constexpr int kMaxReloads = 3;
  static constexpr qint64 kWindowMs = 60'000;

  RendererRecovery(QWebEnginePage& page, QUrl start_url, QWidget& window);

 private:
  void renderer_gone(int status, int exit_code);
  void give_up();

  QWebEnginePage& page_;
  QUrl start_url_;
  QWidget& window_;
  QElapsedTimer clock_;
  std::deque<qint64> reloads_;  // when each reload happened, on clock_
  bool given_up_ = false;
};

}  // namespace vorn::shell
