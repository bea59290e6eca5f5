#include "shell/web_page.h"

#include "shell/app_origin.h"

namespace vorn::shell {

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

void WebPage::set_external_navigation(ExternalNavigation handler) { external_navigation_ = std::move(handler); }

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
  if (is_app_origin(url)) return true;
  if (external_navigation_) external_navigation_(url);
  return false;
}

// No second window: a link with target "_blank" is refused like any other foreign one.
QWebEnginePage* WebPage::createWindow(WebWindowType) { return nullptr; }

}  // namespace vorn::shell
