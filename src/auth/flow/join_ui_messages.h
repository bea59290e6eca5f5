#pragma once

#include <string>

#include "auth/flow/reply_records.h"

namespace vorn::auth {

// The text of an error reply: the top-level messages, then the form's, then each field's,
// blank texts dropped, joined with "; ". "validation_error" when the reply holds no message
// at all; the empty string when every message was blank.
std::string join_ui_messages(const KratosError& error);

}  // namespace vorn::auth
