#pragma once

#include <nlohmann/json.hpp>

namespace vorn::shell {

// This system's values as the page sees them: type ("linux"), platform, family, arch,
// version, eol, exeExtension.
nlohmann::json os_values();

}  // namespace vorn::shell
