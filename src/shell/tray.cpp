/*
 * Joins a system tray icon to its menu and passes clicks and selections to the handlers given at
 * creation. Entries and image can be replaced later while the handlers stay the same.
 */
#include "shell/tray.h"

#include <optional>

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "shell/rgba_image.h"

namespace vorn::shell {
namespace {

std::optional<TrayIconEvent> icon_event(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger: return TrayIconEvent::LeftClick;
    case QSystemTrayIcon::DoubleClick: return TrayIconEvent::DoubleClick;
    case QSystemTrayIcon::MiddleClick: return TrayIconEvent::MiddleClick;
    case QSystemTrayIcon::Context: return TrayIconEvent::ContextMenu;
    // An unknown activation yields no event, so the icon handler is not called.
    case QSystemTrayIcon::Unknown: break;
  }
  return std::nullopt;
}

}  // namespace

Tray::Tray(const TrayIconSpec& spec, AppHandle& app, QObject* parent)
    : QObject(parent), app_(app), on_menu_(spec.on_menu) {
  set_menu(spec.menu);
  connect(&icon_, &QSystemTrayIcon::activated, this, [&app, on_icon = spec.on_icon](QSystemTrayIcon::ActivationReason reason) {
    if (auto event = icon_event(reason)) on_icon(app, *event);
  });
  icon_.setIcon(QIcon(QPixmap::fromImage(to_qimage(spec.image))));
  icon_.setToolTip(QString::fromStdString(spec.tooltip));
  icon_.setContextMenu(&menu_);
  icon_.show();
}

void Tray::set_menu(const std::vector<TrayMenuItem>& items) {
  // Clearing also deletes the actions the menu owns, and their connections with them.
  menu_.clear();
  for (const TrayMenuItem& item : items) {
    // An empty id stands for a separator, whatever text the item has.
    if (item.id.empty()) {
      menu_.addSeparator();
      continue;
    }
    QAction* action = menu_.addAction(QString::fromStdString(item.text));
    // The id is captured by value because `items` may be gone when the user selects the entry.
    connect(action, &QAction::triggered, this, [this, id = item.id] { on_menu_(app_, id); });
  }
}

Status<> Tray::set_image_png(std::string_view png) {
  // Refers to the caller's bytes without copying, which is enough because decoding ends before
  // this method returns.
  QByteArray bytes = QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "png");
  const QImage image = reader.read();
  if (image.isNull()) return Status<>::failure(reader.errorString().toStdString());
  icon_.setIcon(QIcon(QPixmap::fromImage(image)));
  return success();
}

}  // namespace vorn::shell
