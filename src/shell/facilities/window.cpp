#include "shell/facilities/window.h"

#include <QPointer>

#include "shell/facility_router.h"
#include "shell/main_window.h"

namespace vorn::shell {
namespace {

// Runs `action` on the window if it still exists and answers null.
FacilityRouter::Command window_action(MainWindow& window, void (*action)(MainWindow&)) {
  return [window = QPointer<MainWindow>(&window), action](CommandCall call) {
    if (window) action(*window);
    call.answer(true, "null");
  };
}

}  // namespace

void add_window_facility(FacilityRouter& router, MainWindow& window) {
  router.add("plugin:window|show", window_action(window, [](MainWindow& w) { w.show(); }));
  router.add("plugin:window|set_focus", window_action(window, [](MainWindow& w) { w.focus(); }));
}

}  // namespace vorn::shell
