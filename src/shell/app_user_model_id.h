#pragma once

#include <string>

#include "core/result.h"

namespace vorn::shell {

// Gives the process the identity under which the desktop shows its windows and
// notifications. Call before the application is built. Fails with the system's error text.
Status<> set_app_user_model_id(const std::string& identifier);

}  // namespace vorn::shell
