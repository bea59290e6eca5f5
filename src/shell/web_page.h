#pragma once

#include <functional>

#include <QWebEnginePage>

namespace vorn::shell {

// The main window's page: it may only navigate within app://localhost. Main thread only.
class WebPage : public QWebEnginePage {
 public:
  // Gets the URL of a navigation the page was not allowed to make (a link to another
  // origin); the system opener takes these over.
  using ExternalNavigation = std::function<void(const QUrl& url)>;

  WebPage(QWebEngineProfile* profile, QObject* parent);
  void set_external_navigation(ExternalNavigation handler);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  ExternalNavigation external_navigation_;
};

}  // namespace vorn::shell
