/*
 * Applies the saved geometry of the window at start and writes the current one back when the
 * application is about to quit. The file holds one object per window label, so the window's object
 * name must be set before this runs. Saving reads the file again and replaces only this window's
 * entry.
 */
#include "shell/facilities/window_state.h"

#include <cstdio>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "shell/facilities/app_data_folder.h"
#include "shell/facilities/facility_host.h"
#include "shell/facilities/json_file.h"
#include "shell/main_window.h"

namespace vorn::shell {
namespace {

using nlohmann::json;

constexpr const char* kStateFile = ".window-state.json";

// A missing or damaged file restores nothing.
json read_states(const std::string& path) {
  auto states = read_json_object_file(path);
  return states ? std::move(states.value()) : json::object();
}

// A partial overlap is enough. Available geometry leaves out areas such as task bars, so a frame
// lying wholly under one does not count.
bool on_some_screen(const QRect& frame) {
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().intersects(frame)) return true;
  return false;
}

// Sizes and positions in the window system's logical pixels.
void restore(MainWindow& window, const json& state) {
  // Width and height, like x and y, apply only as a pair of integers; otherwise the window keeps
  // what it has.
  auto number = [&state](const char* key) { return state.contains(key) && state[key].is_number_integer(); };
  // The size goes first because the screen check below uses window.size().
  if (number("width") && number("height")) window.resize(state["width"].get<int>(), state["height"].get<int>());
  if (number("x") && number("y")) {
    const QPoint position(state["x"].get<int>(), state["y"].get<int>());
    // A monitor that is gone since would leave the window out of reach.
    if (on_some_screen(QRect(position, window.size()))) window.move(position);
  }
  // Adding the flag keeps the other window states, and doing it last leaves the restored size as
  // the one to return to.
  if (state.value("maximized", false)) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

json state_of(const MainWindow& window) {
  // A 1000 by 700 window maximised to fill its screen is saved as 1000 by 700 with maximized true,
  // so leaving the maximised state after a restart gives the old size.
  const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
  return {{"width", normal.width()}, {"height", normal.height()}, {"x", normal.x()}, {"y", normal.y()},
          {"maximized", window.isMaximized()}};
}

}  // namespace

void add_window_state_facility(FacilityHost& host) {
  const std::string path = app_data_folder() + "/" + kStateFile;
  const std::string label = host.window.objectName().toStdString();
  if (json states = read_states(path); states.contains(label) && states[label].is_object())
    restore(host.window, states[label]);

  // The QPointer guards against a window destroyed before the application quits; then nothing is
  // saved.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &host.window,
                   [window = QPointer<MainWindow>(&host.window), path, label] {
                     if (!window) return;
                     json states = read_states(path);
                     states[label] = state_of(*window);
                     if (auto saved = write_json_file(path, states); !saved)
                       std::fprintf(stderr, "[window-state] %s\n", saved.error().c_str());
                   });
}

}  // namespace vorn::shell
