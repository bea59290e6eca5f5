#pragma once

#include <functional>
#include <string>

#include "app/command_call.h"

namespace vorn::shell {

// Wraps the delivery of one page call's answer so that the page gets exactly one: the
// first answer wins, later ones are dropped, and a call whose every holder let go without
// answering is rejected with "command {name} ended without an answer". The returned
// answer may be called, copied and dropped on any thread; `deliver` is invoked once, on
// whichever thread answered or let go last (it must hop to the main thread itself).
CommandCall::Answer answer_once(std::string name, CommandCall::Answer deliver);

}  // namespace vorn::shell
