/*
 * Carries web notifications from the profile to the notifier and keeps each in kept_ until the
 * page or the service closes it. Callbacks identify a notification by its pointer and look it up
 * in kept_ first. Removal goes through take(), so whichever side closes first gets the
 * notification and the other finds nothing, which stops the two from closing each other in a loop.
 */
#include "shell/notification_presenter.h"

#include <algorithm>
#include <cstdio>

#include <QWebEngineNotification>
#include <QWebEngineProfile>

#include "shell/notifier.h"

namespace vorn::shell {

void NotificationPresenter::LaterDelete::operator()(QWebEngineNotification* notification) const {
  // It may be inside one of its own signals.
  notification->deleteLater();
}

NotificationPresenter::NotificationPresenter(QWebEngineProfile& profile, Notifier& notifier)
    : profile_(profile), notifier_(&notifier) {
  profile_.setNotificationPresenter(
      [this](std::unique_ptr<QWebEngineNotification> notification) { present(std::move(notification)); });
}

// The profile's callback captures this object, so it must be cleared before the object goes.
NotificationPresenter::~NotificationPresenter() { profile_.setNotificationPresenter({}); }

void NotificationPresenter::present(std::unique_ptr<QWebEngineNotification> notification) {
  if (!notifier_) return;
  QWebEngineNotification* shown = notification.get();
  // A notification with the tag of an earlier one takes its place (untagged ones never match).
  uint32_t replaces = 0;
  if (!shown->tag().isEmpty()) {
    auto earlier = std::find_if(kept_.begin(), kept_.end(), [shown](const Kept& kept) {
      return kept.notification->matches(shown);
    });
    // If the earlier one was shown as id 7, replaces becomes 7. If the service has not answered
    // for it yet, it stays 0 and the new one is shown separately.
    if (earlier != kept_.end()) take(earlier->notification.get(), &replaces);
  }
  // Stored before the notifier is called, so its callbacks can find the entry.
  kept_.push_back({std::unique_ptr<QWebEngineNotification, LaterDelete>(notification.release()), 0});

  // The notifier may hold the callbacks longer than this object lives, so they check a guarded
  // pointer.
  QPointer<NotificationPresenter> self(this);
  connect(shown, &QWebEngineNotification::closed, this, [this, shown] {
    uint32_t id = 0;
    // An id of 0 means the service has not answered yet; the result callback below then finds the
    // entry gone and closes the notification.
    if (take(shown, &id) && id != 0 && notifier_) notifier_->close(id);
  });
  notifier_->show(
      {shown->title(), shown->message(), {}, shown->icon(), replaces},
      {.clicked = [self, shown] { if (self && self->find(shown)) shown->click(); },
       .closed = [self, shown] {
         if (!self) return;
         // Taken out before close(), so the closed signal it emits finds no entry and does not
         // call the notifier again.
         if (auto closed = self->take(shown, nullptr)) closed->close();
       }},
      [self, shown](Result<uint32_t> id) {
        if (!self) return;
        Kept* kept = self->find(shown);
        if (!id) {
          std::fprintf(stderr, "[notifications] a web notification was not shown: %s\n", id.error().c_str());
          self->take(shown, nullptr);
        } else if (!kept) {
          // The page closed it while the service was showing it.
          if (self->notifier_) self->notifier_->close(id.value());
        } else {
          kept->id = id.value();
          // Fires the page's show event, now that the service has accepted the notification.
          shown->show();
        }
      });
}

// The result points into the vector and is valid only until kept_ next changes.
NotificationPresenter::Kept* NotificationPresenter::find(const QWebEngineNotification* notification) {
  auto found = std::find_if(kept_.begin(), kept_.end(),
                            [notification](const Kept& kept) { return kept.notification.get() == notification; });
  return found == kept_.end() ? nullptr : &*found;
}

std::unique_ptr<QWebEngineNotification, NotificationPresenter::LaterDelete> NotificationPresenter::take(
    const QWebEngineNotification* notification, uint32_t* id) {
  Kept* kept = find(notification);
  if (!kept) return nullptr;
  // Written only when an entry is found, so callers set their variable to 0 beforehand.
  if (id) *id = kept->id;
  auto taken = std::move(kept->notification);
  kept_.erase(kept_.begin() + (kept - kept_.data()));
  return taken;
}

}  // namespace vorn::shell
