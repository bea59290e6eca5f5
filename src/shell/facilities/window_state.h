#pragma once

namespace vorn::shell {

struct FacilityHost;

// Restores the main window's size, position and maximised state from
// ".window-state.json" in the app's data folder when the window is created, and saves
// them there when the application quits. The page has no commands of it.
void add_window_state_facility(FacilityHost& host);

}  // namespace vorn::shell
