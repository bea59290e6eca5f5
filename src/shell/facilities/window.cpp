/*
 * Registers the page's window commands with the host's router and reports resize and focus changes
 * back as events. Each command goes through WindowCommands::add, which settles the label and
 * checks that the window still exists, so a body gets a live window and only has to reply or
 * refuse. Qt works in logical pixels while the page reads physical ones, so values are multiplied
 * by the device pixel ratio on the way out, and Physical input is divided by it on the way in.
 * WindowCommands is needed only during registration, while the event filter lives as long as the
 * window.
 */
#include "shell/facilities/window.h"

#include <cmath>
#include <optional>

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "shell/facilities/facility_call.h"
#include "shell/facilities/facility_host.h"
#include "shell/facility_router.h"
#include "shell/main_window.h"
#include "shell/web_page.h"

namespace vorn::shell {
namespace {

using nlohmann::json;

// Rounds to the nearest pixel, halves away from zero: 333 at scale 1.5 is 499.5 and becomes 500.
// Truncating would lose a pixel at fractional scales.
int physical(double logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

json physical_size(const QSize& size, double scale) {
  return {{"width", physical(size.width(), scale)}, {"height", physical(size.height(), scale)}};
}

json physical_position(const QPoint& point, double scale) {
  return {{"x", physical(point.x(), scale)}, {"y", physical(point.y(), scale)}};
}

json inner_size(const MainWindow& window) { return physical_size(window.size(), window.devicePixelRatioF()); }

// Answers null without a screen, and a null name rather than an empty string for a screen that has
// none.
json monitor(const QScreen* screen) {
  if (!screen) return nullptr;
  const double scale = screen->devicePixelRatio();
  return {
      {"name", screen->name().isEmpty() ? json(nullptr) : json(screen->name().toStdString())},
      {"scaleFactor", scale},
      {"position", physical_position(screen->geometry().topLeft(), scale)},
      {"size", physical_size(screen->geometry().size(), scale)},
  };
}

// {Physical: {a, b}} or {Logical: {a, b}} as two logical numbers of the window's screen.
std::optional<QPointF> logical_pair(const json& value, const char* first, const char* second, double scale) {
  // Exactly one key is required, so an object holding both Physical and Logical is refused instead
  // of one being picked.
  if (!value.is_object() || value.size() != 1) return std::nullopt;
  const auto& [kind, pair] = *value.items().begin();
  if ((kind != "Physical" && kind != "Logical") || !pair.is_object()) return std::nullopt;
  auto a = pair.find(first), b = pair.find(second);
  if (a == pair.end() || b == pair.end() || !a->is_number() || !b->is_number()) return std::nullopt;
  // At scale 1.5, Physical 1500 becomes 1000 while Logical 1500 stays 1500. The result may be
  // fractional; callers round it.
  const double divisor = kind == "Physical" ? scale : 1.0;
  return QPointF(a->get<double>() / divisor, b->get<double>() / divisor);
}

// Tells the page when the window changes size or gains or loses the focus.
class WindowEvents : public QObject {
 public:
  // The window is the QObject parent, so the filter is deleted with it and needs no owner of its
  // own.
  WindowEvents(MainWindow& window, std::function<void(const std::string&, const json&)> emit_event)
      : QObject(&window), window_(window), emit_event_(std::move(emit_event)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      // Qt delivers Resize after the geometry has changed, so inner_size already gives the new
      // size.
      if (event->type() == QEvent::Resize) emit_event_("window:resized", inner_size(window_));
      else if (event->type() == QEvent::WindowActivate) emit_event_("window:focus-changed", true);
      else if (event->type() == QEvent::WindowDeactivate) emit_event_("window:focus-changed", false);
    }
    // False lets the event travel on to the window; true would swallow its resize and activation
    // handling.
    return false;
  }

 private:
  MainWindow& window_;
  std::function<void(const std::string&, const json&)> emit_event_;
};

// The closures it registers hold copies of the guarded window pointer and the label, never a
// reference to this object, which is gone once add_window_facility returns.
class WindowCommands {
 public:
  // The label is read once here, so the window's object name must be set before; MainWindow's
  // constructor does that.
  WindowCommands(FacilityHost& host) : host_(host), window_(&host.window), label_(host.window.objectName().toStdString()) {}

  // A command on the window named by the call's `label` (the calling window when none).
  void add(const char* name, std::function<void(MainWindow&, CommandCall&)> body) {
    host_.router.add(std::string("plugin:window|") + name,
                     [window = window_, label = label_, body = std::move(body)](CommandCall call) {
                       auto asked = facility::argument<std::string>(call, "label");
                       if (asked && *asked != label) return facility::refuse(call, "window not found: " + *asked);
                       // The QPointer turns null when the window is destroyed, so a late call is
                       // refused rather than reaching a dead object.
                       if (!window) return facility::refuse(call, "the window is gone");
                       body(*window, call);
                     });
  }

  // A command that only acts, answering null.
  void add_action(const char* name, void (*action)(MainWindow&)) {
    // A plain function pointer accepts only lambdas without captures. Commands that need state or
    // can refuse go through add directly.
    add(name, [action](MainWindow& window, CommandCall& call) {
      action(window);
      facility::reply(call);
    });
  }

  // A command that answers what the window says.
  void add_query(const char* name, json (*query)(const MainWindow&)) {
    add(name, [query](MainWindow& window, CommandCall& call) { facility::reply(call, query(window)); });
  }

 private:
  FacilityHost& host_;
  QPointer<MainWindow> window_;
  std::string label_;
};

}  // namespace

void add_window_facility(FacilityHost& host) {
  WindowCommands commands(host);
  commands.add_action("show", [](MainWindow& w) { w.show(); });
  // Where no system tray is available, MainWindow::hideEvent follows this with a minimise.
  commands.add_action("hide", [](MainWindow& w) { w.hide(); });
  commands.add_action("close", [](MainWindow& w) { w.close(); });
  commands.add_action("minimize", [](MainWindow& w) { w.showMinimized(); });
  commands.add_action("toggle_maximize", [](MainWindow& w) { w.isMaximized() ? w.showNormal() : w.showMaximized(); });
  // Raises and activates only; unlike bring_to_front, it neither shows a hidden window nor
  // restores a minimised one.
  commands.add_action("set_focus", [](MainWindow& w) { w.focus(); });

  commands.add_query("is_maximized", [](const MainWindow& w) { return json(w.isMaximized()); });
  commands.add_query("is_fullscreen", [](const MainWindow& w) { return json(w.isFullScreen()); });
  commands.add_query("is_focused", [](const MainWindow& w) { return json(w.isActiveWindow()); });
  commands.add_query("inner_size", inner_size);
  // Uses the frame's corner, so any window decorations count, whereas inner_size leaves them out.
  commands.add_query("outer_position", [](const MainWindow& w) {
    return physical_position(w.frameGeometry().topLeft(), w.devicePixelRatioF());
  });
  commands.add_query("scale_factor", [](const MainWindow& w) { return json(w.devicePixelRatioF()); });
  commands.add_query("current_monitor", [](const MainWindow& w) { return monitor(w.screen()); });

  commands.add("start_dragging", [](MainWindow& w, CommandCall& call) {
    // The handle is null until the native window exists, and startSystemMove returns false where
    // the platform does not support it.
    QWindow* handle = w.windowHandle();
    if (!handle || !handle->startSystemMove()) return facility::refuse(call, "the window manager did not start a move");
    facility::reply(call);
  });
  commands.add("set_size", [](MainWindow& w, CommandCall& call) {
    // A missing value becomes null, which logical_pair rejects, so it is refused like a malformed
    // one.
    auto size = logical_pair(call.args.value("value", json()), "width", "height", w.devicePixelRatioF());
    if (!size) return facility::refuse_argument(call, "value");
    // At scale 1.25, Physical 1001 is 800.8 logical and rounds to 801, which inner_size reports as
    // 1001 again.
    w.resize(qRound(size->x()), qRound(size->y()));
    facility::reply(call);
  });
  commands.add("set_position", [](MainWindow& w, CommandCall& call) {
    auto position = logical_pair(call.args.value("value", json()), "x", "y", w.devicePixelRatioF());
    if (!position) return facility::refuse_argument(call, "value");
    w.move(qRound(position->x()), qRound(position->y()));
    facility::reply(call);
  });
  commands.add("set_min_size", [](MainWindow& w, CommandCall& call) {
    const json value = call.args.value("value", json());
    if (value.is_null()) {  // no minimum
      // Also lifts the minimum that MainWindow's constructor took from its config. A call without
      // a value ends up here too.
      w.setMinimumSize(0, 0);
      return facility::reply(call);
    }
    auto size = logical_pair(value, "width", "height", w.devicePixelRatioF());
    if (!size) return facility::refuse_argument(call, "value");
    w.setMinimumSize(qRound(size->x()), qRound(size->y()));
    facility::reply(call);
  });
  // The page is captured by reference, so it must outlive the registered command.
  commands.add("set_background_color", [&page = host.page](MainWindow& w, CommandCall& call) {
    const json value = call.args.value("value", json());
    // Requires three or four whole numbers from 0 to 255; negatives and fractions fail the
    // unsigned test. With three, as in [10, 20, 30], alpha becomes 255.
    const bool valid = value.is_array() && (value.size() == 3 || value.size() == 4) &&
                       std::all_of(value.begin(), value.end(), [](const json& c) {
                         return c.is_number_unsigned() && c.get<uint64_t>() <= 255;
                       });
    if (!valid) return facility::refuse_argument(call, "value");
    const QColor color(value[0].get<int>(), value[1].get<int>(), value[2].get<int>(),
                       value.size() == 4 ? value[3].get<int>() : 255);
    // The window's palette and the page's background change together, as in MainWindow's
    // constructor, so that the area around and behind the web content has one colour.
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, color);
    w.setPalette(palette);
    page.setBackgroundColor(color);
    facility::reply(call);
  });

  new WindowEvents(host.window, host.emit_event);
}

}  // namespace vorn::shell
