#pragma once

#include <QMainWindow>

#include "config/app_context.h"

class QWebEnginePage;
class QWebEngineView;

namespace vorn::shell {

// The window "main": frameless (the page draws its title bar), created hidden, holding the
// web view. Main thread only.
class MainWindow : public QMainWindow {
 public:
  MainWindow(const config::WindowConfig& config, const std::optional<config::RgbaImage>& icon,
             QWebEnginePage* page);

  // Shows the window, brings it out of the minimised state (keeping maximised) and gives
  // it the keyboard focus.
  void bring_to_front();
  void focus();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWebEngineView* view_;
  bool closing_ = false;
};

}  // namespace vorn::shell
