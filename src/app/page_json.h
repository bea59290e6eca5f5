#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"

namespace vorn {

// Limits on JSON that comes from the page: larger or deeper texts are refused before
// anything recursive (parse, dump, destruction) touches them.
inline constexpr std::size_t kMaxPageJsonBytes = 32 * 1024 * 1024;
inline constexpr std::size_t kMaxPageJsonDepth = 64;

// JSON text from the page, parsed when it keeps within the limits; the error says which
// rule the text broke.
Result<nlohmann::json> read_page_json(std::string_view text);

}  // namespace vorn
