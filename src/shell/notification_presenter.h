#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

class QWebEngineNotification;
class QWebEngineProfile;

namespace vorn::shell {

class Notifier;

// Shows the page's web notifications through the notifier (FeaturePermissions decides who
// may show them): a click reaches the notification's onclick, and a close on either side closes the other.
// Main thread only; goes before the profile.
class NotificationPresenter : public QObject {
 public:
  NotificationPresenter(QWebEngineProfile& profile, Notifier& notifier);
  ~NotificationPresenter() override;

 private:
  struct LaterDelete {
    void operator()(QWebEngineNotification* notification) const;
  };
  struct Kept {
    std::unique_ptr<QWebEngineNotification, LaterDelete> notification;
    uint32_t id = 0;  // 0 until the service has shown it
  };

  void present(std::unique_ptr<QWebEngineNotification> notification);
  Kept* find(const QWebEngineNotification* notification);
  std::unique_ptr<QWebEngineNotification, LaterDelete> take(const QWebEngineNotification* notification, uint32_t* id);

  QWebEngineProfile& profile_;
  QPointer<Notifier> notifier_;
  std::vector<Kept> kept_;
};

}  // namespace vorn::shell
