#pragma once

namespace vorn::shell {

struct FacilityHost;

// The current-window commands ("plugin:window|…") of the page of the main window, and
// the events "window:resized" (the inner size, as inner_size answers it) and
// "window:focus-changed" (true when the window gained the focus). Sizes and positions the
// page reads are physical pixels; sizes it sets come as {Physical: …} or {Logical: …}.
void add_window_facility(FacilityHost& host);

}  // namespace vorn::shell
