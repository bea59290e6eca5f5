#include "shell/main_window.h"

#include <QCloseEvent>
#include <QColor>
#include <QHideEvent>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWebEngineView>

#include "shell/rgba_image.h"

namespace vorn::shell {

MainWindow::MainWindow(const config::WindowConfig& config, const std::optional<config::RgbaImage>& icon,
                       QWebEnginePage* page)
    : view_(new QWebEngineView(this)) {
  setObjectName(QString::fromStdString(config.label));
  setWindowTitle(QString::fromStdString(config.title));
  if (icon) setWindowIcon(QIcon(QPixmap::fromImage(to_qimage(*icon))));
  if (!config.decorations) setWindowFlag(Qt::FramelessWindowHint);

  const QColor background(static_cast<QRgb>(config.background_rgb));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, background);
  setPalette(palette);
  setAutoFillBackground(true);
  page->setBackgroundColor(background);

  view_->setPage(page);
  setCentralWidget(view_);
  setMinimumSize(qRound(config.min_width), qRound(config.min_height));
  resize(qRound(config.width), qRound(config.height));
  setVisible(config.visible);
}

void MainWindow::bring_to_front() {
  show();
  if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  focus();
}

void MainWindow::focus() {
  raise();
  activateWindow();
  view_->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  closing_ = event->isAccepted();
}

void MainWindow::showEvent(QShowEvent* event) {
  closing_ = false;
  QMainWindow::showEvent(event);
}

// Hidden, the window comes back only through the tray icon. Without a tray to show it, it
// is minimised instead, so the task bar still reaches it. The check waits for the caller
// to finish: a hide that is part of re-creating the window is followed by a show at once.
void MainWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  if (event->spontaneous() || closing_) return;
  QTimer::singleShot(0, this, [this] {
    if (isHidden() && !closing_ && !QSystemTrayIcon::isSystemTrayAvailable()) showMinimized();
  });
}

}  // namespace vorn::shell
