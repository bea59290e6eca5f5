#include "shell/web_page.h"

#include <QTimer>

#include "shell/app_origin.h"

namespace vorn::shell {

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

void WebPage::set_external_navigation(ExternalNavigation handler) { external_navigation_ = std::move(handler); }

namespace {

// How long a stand-in waits to be sent somewhere. A window opened on about:blank or a
// data: address is never sent anywhere the handler hears of (the engine loads the first
// itself and refuses the second), and must not stay behind as a hidden page.
constexpr int kPopupLifeMs = 3000;

// Stands in for the window a page asks for (a link with target "_blank", window.open):
// it loads nothing, hands the first address it is sent to to the handler, and goes.
class PopupCatcher : public QWebEnginePage {
 public:
  PopupCatcher(QWebEngineProfile* profile, WebPage::ExternalNavigation handler, QObject* parent)
      : QWebEnginePage(profile, parent), handler_(std::move(handler)) {
    QTimer::singleShot(kPopupLifeMs, this, &QObject::deleteLater);
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool is_main_frame) override {
    if (is_main_frame && !caught_) {
      caught_ = true;
      if (handler_ && !is_app_origin(url)) handler_(url);
      deleteLater();
    }
    return false;
  }

 private:
  WebPage::ExternalNavigation handler_;
  bool caught_ = false;
};

}  // namespace

// Sub-frames never reach the system opener: a frame loads by itself, no click needed.
bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool is_main_frame) {
  if (is_app_origin(url)) return true;
  if (is_main_frame && external_navigation_) external_navigation_(url);
  return false;
}

// No second window: what a page opens in one goes to the system opener like any link.
QWebEnginePage* WebPage::createWindow(WebWindowType) { return new PopupCatcher(profile(), external_navigation_, this); }

}  // namespace vorn::shell
