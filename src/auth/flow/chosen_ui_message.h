#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vorn::auth {

// The message a 2xx reply that did not succeed reports: among `ui`.`messages`, the first
// item of type "error", else the first item; its text when that is a string (even empty).
// None when there is no item or its text is not a string.
std::optional<std::string> chosen_ui_message(const nlohmann::json& reply);

}  // namespace vorn::auth
