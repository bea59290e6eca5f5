#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include <QImage>
#include <QObject>
#include <QString>

#include "core/result.h"

namespace vorn::shell {

// Desktop notifications of the system's notification service. A notification stays known
// (its handlers kept) until the service reports it closed, so a late click still arrives.
// Main thread only.
class Notifier : public QObject {
  Q_OBJECT

 public:
  struct Content {
    QString title;          // plain text
    QString body;           // plain text
    QString image_path;     // a picture file, or empty
    QImage image;           // a picture, or null
    uint32_t replaces = 0;  // the notification this one takes the place of, or 0
  };
  struct Handlers {
    std::function<void()> clicked;
    std::function<void()> closed;  // by the user or the service, not by close()
  };
  // The shown notification's id, or the service's error text.
  using Shown = std::function<void(Result<uint32_t>)>;

  // `app_name` and `desktop_entry` tell the service whose notifications these are.
  Notifier(QString app_name, QString desktop_entry, QObject* parent);

  void show(Content content, Handlers handlers, Shown shown);
  // The label of the click on the notification itself, for notifications shown from now on.
  void set_open_label(QString label);
  void close(uint32_t id);

 private slots:
  void action_invoked(uint id, const QString& action_key);
  void notification_closed(uint id, uint reason);

 private:
  void notify(const Content& content, bool body_markup, Handlers handlers, Shown shown);

  QString app_name_;
  QString desktop_entry_;
  QString open_label_;
  std::unordered_map<uint32_t, Handlers> shown_;
};

}  // namespace vorn::shell
