#pragma once

namespace vorn::shell {

class FacilityRouter;
class MainWindow;

// The current-window commands ("plugin:window|…") for the page of the main window.
void add_window_facility(FacilityRouter& router, MainWindow& window);

}  // namespace vorn::shell
