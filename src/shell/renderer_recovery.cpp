/*
 * Loads the start page again after its renderer process ends, counting the reloads within a
 * sliding stretch of time. When the count is used up, give_up takes over for good, and closing its
 * error box ends the application with code 1.
 */
#include "shell/renderer_recovery.h"

#include <cstdio>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWebEnginePage>
#include <QWidget>

namespace vorn::shell {

RendererRecovery::RendererRecovery(QWebEnginePage& page, QUrl start_url, QWidget& window)
    : QObject(&page), page_(page), start_url_(std::move(start_url)), window_(window) {
  clock_.start();
  connect(&page, &QWebEnginePage::renderProcessTerminated, this,
          [this](QWebEnginePage::RenderProcessTerminationStatus status, int exit_code) {
            renderer_gone(static_cast<int>(status), exit_code);
          });
}

void RendererRecovery::renderer_gone(int status, int exit_code) {
  if (given_up_) return;
  // Reloads at 0, 10,000 and 20,000 ms make an end at 50,000 give up; an end at 60,001 first drops
  // the one at 0 and reloads.
  const qint64 now = clock_.elapsed();
  while (!reloads_.empty() && now - reloads_.front() > kWindowMs) reloads_.pop_front();
  if (static_cast<int>(reloads_.size()) >= kMaxReloads) return give_up();
  reloads_.push_back(now);
  std::fprintf(stderr, "[window] the page's renderer ended (status %d, code %d); loading the page again\n", status,
               exit_code);
  // Not from inside the engine's own signal.
  QTimer::singleShot(0, this, [this] { page_.load(start_url_); });
}

void RendererRecovery::give_up() {
  given_up_ = true;
  std::fprintf(stderr, "[window] the page's renderer keeps ending; giving up\n");
  auto* box = new QMessageBox(QMessageBox::Critical, window_.windowTitle(),
                              QStringLiteral("Окно приложения не удалось восстановить: его содержимое несколько раз "
                                             "подряд завершилось с ошибкой. Перезапустите приложение.\n\n"
                                             "The app's window could not be restored: its content stopped working "
                                             "several times in a row. Please restart the app."),
                              QMessageBox::Close, &window_);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QMessageBox::finished, box, [] { QCoreApplication::exit(1); });
  // The box belongs to this window, so a hidden window is shown first.
  if (window_.isHidden()) window_.show();
  // Returns at once while the event loop goes on, which is why the box lives on the heap and
  // deletes itself on closing.
  box->open();
}

}  // namespace vorn::shell
