#pragma once

#include <string>
#include <string_view>

namespace vorn::notifications {

// Plain text for a notification body that the service reads as markup ("body-markup"):
// "&", "<" and ">" become entity references, so the text shows as written.
std::string escape_body_markup(std::string_view text);

}  // namespace vorn::notifications
