#pragma once

#include <string>

#include "app/app_handle.h"
#include "core/result.h"

namespace vorn {

// Switches the tray icon "main-tray" to "mic-on", "mic-off" or, for any other name
// (exact comparison), the logo. Main thread only. Fails with "Tray not found" or the
// image decoder's text; the icon then keeps its image.
Result<Unit> set_tray_icon(AppHandle& app, std::string icon);

}  // namespace vorn
