#pragma once

#include <string>
#include <vector>

namespace vorn::shell {

// This process's command-line arguments, the program name first.
std::vector<std::string> process_arguments();

}  // namespace vorn::shell
