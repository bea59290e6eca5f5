/*
 * Forwards what the application asks of its shell to the parts that attach hands over. Events and
 * notifications are posted to the main thread with a weak reference to the handle, and the other
 * requests act directly on the calling thread. The Qt parts sit in QPointers, which turn null when
 * their object is destroyed, so each use checks its part first.
 */
#include "shell/shell_app_handle.h"

#include <future>

#include <QCoreApplication>
#include <QThread>

#include "shell/facilities/app_data_folder.h"
#include "shell/interface_locale.h"
#include "shell/main_thread.h"

namespace vorn::shell {

void ShellAppHandle::attach(const Parts& parts) {
  window_ = parts.window;
  bridge_ = parts.bridge;
  trays_ = parts.trays;
  notifier_ = parts.notifier;
  quit_ = parts.quit;
  // A plain pointer, unlike the others: it does not turn null when its target goes, so exit must
  // not be called after that.
  process_ = parts.process;
}

void ShellAppHandle::resolve_local_data_dir() {
  // With an empty folder name the member stays unset, and local_data_dir returns nullopt rather
  // than an empty path.
  if (std::string folder = app_data_folder(); !folder.empty()) local_data_dir_ = std::move(folder);
}

void ShellAppHandle::post_to_main(std::function<void()> task) { shell::post_to_main(std::move(task)); }

void ShellAppHandle::emit_event(const std::string& name, const nlohmann::json& payload) {
  // Name and payload are copied because the task runs after the caller's references may have
  // ended. The weak reference needs a handle owned by a shared_ptr; otherwise lock gives null and
  // the event is dropped.
  shell::post_to_main([self = weak_from_this(), name, payload] {
    if (auto handle = self.lock(); handle && handle->bridge_) handle->bridge_->emit_event(name, payload);
  });
}

void ShellAppHandle::show_main_window() {
  if (window_) window_->bring_to_front();
}

void ShellAppHandle::exit(int code) {
  // Before attach there is no ProcessControl, so the exit goes straight to Qt.
  if (process_) process_->exit(code);
  else QCoreApplication::exit(code);
}

void ShellAppHandle::page_quit_ready() {
  if (quit_) quit_->page_ready();
}

Status<> ShellAppHandle::add_tray_icon(TrayIconSpec spec) {
  if (!trays_) return Status<>::failure("the tray is not ready");
  return trays_->add(spec, *this);
}

Status<> ShellAppHandle::set_tray_icon_png(std::string_view id, std::string_view png) {
  Tray* tray = trays_ ? trays_->find(id) : nullptr;
  if (!tray) return Status<>::failure("Tray not found");
  return tray->set_image_png(png);
}

Status<> ShellAppHandle::set_tray_menu(std::string_view id, const std::vector<TrayMenuItem>& menu) {
  Tray* tray = trays_ ? trays_->find(id) : nullptr;
  if (!tray) return Status<>::failure("Tray not found");
  tray->set_menu(menu);
  return success();
}

std::string ShellAppHandle::interface_language() const { return stored_interface_language().toStdString(); }

void ShellAppHandle::on_interface_language(std::function<void(AppHandle& app, const std::string& language)> listener) {
  language_listener_ = std::move(listener);
}

void ShellAppHandle::set_notification_open_label(std::string label) {
  if (notifier_) notifier_->set_open_label(QString::fromStdString(label));
}

void ShellAppHandle::interface_language_recorded(const std::string& language) {
  if (language_listener_) language_listener_(*this, language);
}

Status<> ShellAppHandle::show_notification(const DesktopNotification& notification, std::function<void()> on_click,
                                           std::function<void()> on_closed) {
  QCoreApplication* app = QCoreApplication::instance();
  // On the main thread the wait below would block the very thread that has to run the posted task.
  if (app && QThread::currentThread() == app->thread())
    return Status<>::failure("show_notification waits for the main thread and cannot run on it");

  // Dropped unrun (the application is ending), the task takes the promise with it.
  auto shown = std::make_shared<std::promise<Status<>>>();
  auto answer = shown->get_future();
  // The promise travels in a shared_ptr because the task becomes a std::function, whose captures
  // must be copyable, and a promise is not.
  shell::post_to_main([self = weak_from_this(), notification, on_click = std::move(on_click),
                      on_closed = std::move(on_closed), shown]() mutable {
    auto handle = self.lock();
    if (!handle || !handle->notifier_) return;
    // A missing image path becomes an empty string, for which the notifier adds no image hint. The
    // worker's status is set only once the notifier reports, so a D-Bus error in Notify reaches it
    // as a failure.
    handle->notifier_->show(
        {QString::fromStdString(notification.title), QString::fromStdString(notification.body),
         QString::fromStdString(notification.image_path.value_or(std::string())), {}, 0},
        {.clicked = std::move(on_click), .closed = std::move(on_closed)},
        [shown](Result<uint32_t> id) { shown->set_value(id ? success() : Status<>::failure(id.error())); });
  });
  try {
    return answer.get();
  } catch (const std::future_error&) {
    return Status<>::failure("the notification service went away with the application");
  }
}

std::optional<std::string> ShellAppHandle::local_data_dir() const { return local_data_dir_; }

}  // namespace vorn::shell
