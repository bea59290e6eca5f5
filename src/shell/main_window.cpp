#include "shell/main_window.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWebEngineView>

namespace vorn::shell {
namespace {

QIcon window_icon(const config::RgbaImage& image) {
  QImage pixels(image.rgba.data(), static_cast<int>(image.width), static_cast<int>(image.height),
                static_cast<qsizetype>(image.width) * 4, QImage::Format_RGBA8888);
  return QIcon(QPixmap::fromImage(pixels.copy()));
}

}  // namespace

MainWindow::MainWindow(const config::WindowConfig& config, const std::optional<config::RgbaImage>& icon,
                       QWebEnginePage* page)
    : view_(new QWebEngineView(this)) {
  setObjectName(QString::fromStdString(config.label));
  setWindowTitle(QString::fromStdString(config.title));
  if (icon) setWindowIcon(window_icon(*icon));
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

}  // namespace vorn::shell
