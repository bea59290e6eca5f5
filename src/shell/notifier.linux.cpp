/*
 * Shows desktop notifications through the session bus and routes the service's signals back to the
 * handlers of the notification they name. Showing takes two asynchronous calls in a row, a query
 * for capabilities and then Notify, and the id in the second reply becomes the key under which the
 * handlers wait in shown_. The click and close signals look that id up, and a signal for an
 * unknown id does nothing.
 */
#include "shell/notifier.h"

#include <utility>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUrl>
#include <QVariantMap>

#include "notifications/body_markup.h"

// The freedesktop notification service over D-Bus.
namespace vorn::shell {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
// Leaves it to the service how long a notification stays.
constexpr int kServerDefaultTimeout = -1;

QDBusMessage method_call(const QString& method) {
  return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

// Calls `method`; `done` gets the reply on this thread, unless `context` is gone by then.
void call_async(QObject* context, const QDBusMessage& message, std::function<void(const QDBusMessage& reply)> done) {
  // The watcher is a child of `context` and the connection names it as receiver, so destroying
  // `context` drops `done` without running it.
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                     // Deferred because the watcher is still emitting its signal; without this the
                     // finished watchers would pile up until `context` dies.
                     finished->deleteLater();
                     // Error replies come this way too, so each `done` checks the reply's type
                     // itself.
                     done(finished->reply());
                   });
}

std::string error_text(const QDBusMessage& reply) {
  return "D-Bus error: " + reply.errorName().toStdString() + ": " + reply.errorMessage().toStdString();
}

// The "image-data" hint: (width, height, row stride, has alpha, bits per sample, channels, RGBA bytes).
QVariant image_data(const QImage& picture) {
  // The conversion makes the fixed values below true for any source format: alpha present, 8 bits
  // per sample, 4 channels in R, G, B, A byte order.
  const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
  QDBusArgument data;
  data.beginStructure();
  // A 48 by 48 picture gives a stride of 192 and 9216 bytes. The QByteArray copies the pixels, so
  // they outlast `rgba`.
  data << rgba.width() << rgba.height() << static_cast<int>(rgba.bytesPerLine()) << true << 8 << 4
       << QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
  data.endStructure();
  return QVariant::fromValue(data);
}

}  // namespace

Notifier::Notifier(QString app_name, QString desktop_entry, QObject* parent)
    : QObject(parent), app_name_(std::move(app_name)), desktop_entry_(std::move(desktop_entry)) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Qt matches these slots at run time by the text of their signature, so a renamed slot or a
  // changed argument type still compiles but receives no signals.
  bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
              SLOT(action_invoked(uint,QString)));
  bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
              SLOT(notification_closed(uint,uint)));
}

// Asks the service first whether it reads the body as markup.
void Notifier::show(Content content, Handlers handlers, Shown shown) {
  call_async(this, method_call(QStringLiteral("GetCapabilities")),
             [this, content = std::move(content), handlers = std::move(handlers),
              shown = std::move(shown)](const QDBusMessage& reply) mutable {
               // A failed or empty reply counts as no markup support, so the notification is still
               // attempted, with its body unescaped.
               const bool body_markup = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                                        reply.arguments().first().toStringList().contains(QStringLiteral("body-markup"));
               notify(content, body_markup, std::move(handlers), std::move(shown));
             });
}

void Notifier::notify(const Content& content, bool body_markup, Handlers handlers, Shown shown) {
  QVariantMap hints{
      {QStringLiteral("desktop-entry"), desktop_entry_},
      // The page plays its own sounds.
      {QStringLiteral("suppress-sound"), true},
  };
  if (!content.image_path.isEmpty())
    hints.insert(QStringLiteral("image-path"), QUrl::fromLocalFile(content.image_path).toString(QUrl::FullyEncoded));
  if (!content.image.isNull()) hints.insert(QStringLiteral("image-data"), image_data(content.image));
  // Escapes go only to a service that reads markup; another one would show them to the user as
  // text.
  const QString body = body_markup
                           ? QString::fromStdString(notifications::escape_body_markup(content.body.toStdString()))
                           : content.body;

  QDBusMessage message = method_call(QStringLiteral("Notify"));
  // Order and D-Bus types are fixed by Notify, hence the cast to uint. The actions are a flat list
  // of key and label pairs, here a single pair.
  message << app_name_ << static_cast<uint>(content.replaces) << QString() << content.title << body
          << QStringList{kDefaultAction, open_label_} << hints << kServerDefaultTimeout;
  call_async(this, message, [this, handlers = std::move(handlers), shown = std::move(shown)](const QDBusMessage& reply) mutable {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
      shown(Result<uint32_t>::failure(error_text(reply)));
      return;
    }
    const uint32_t id = reply.arguments().first().toUInt();
    // A replacing notification comes back with the id it replaced, so the new handlers must
    // overwrite the old ones. They are stored before `shown` runs, so a callback that closes the
    // id at once finds them.
    shown_.insert_or_assign(id, std::move(handlers));
    shown(id);
  });
}

void Notifier::set_open_label(QString label) { open_label_ = std::move(label); }

void Notifier::close(uint32_t id) {
  // Erased before the request goes out, so the NotificationClosed signal it causes finds no entry
  // and the `closed` handler does not run for a close made here.
  shown_.erase(id);
  QDBusMessage message = method_call(QStringLiteral("CloseNotification"));
  message << static_cast<uint>(id);
  QDBusConnection::sessionBus().call(message, QDBus::NoBlock);
}

void Notifier::action_invoked(uint id, const QString& action_key) {
  if (action_key != kDefaultAction) return;
  auto found = shown_.find(id);
  // The entry stays after a click, so a later close signal still reaches its `closed` handler.
  if (found == shown_.end() || !found->second.clicked) return;
  auto clicked = found->second.clicked;  // the handler may close the notification
  clicked();
}

void Notifier::notification_closed(uint id, uint) {
  auto found = shown_.find(id);
  if (found == shown_.end()) return;
  // Taken out and erased first, so the handler may show or close notifications without disturbing
  // an entry still in use.
  auto closed = std::move(found->second.closed);
  shown_.erase(found);
  if (closed) closed();
}

}  // namespace vorn::shell
