#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace vorn {

// One call of a named command from the page. The resolver answers it exactly once:
// with the compact JSON text of the success value, or with an error string. It may be
// called from any thread; the bridge carries the answer back on the main thread.
// json_text is JSON either way: ok=false carries the error as a JSON string.
struct CommandCall {
  using Answer = std::function<void(bool ok, std::string json_text)>;

  std::string name;
  nlohmann::json args;         // the page always sends an object
  bool bytes_payload = false;  // the bridge delivered raw bytes instead of JSON
  Answer answer;
};

}  // namespace vorn
