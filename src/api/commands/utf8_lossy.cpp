/*
 * Walks the bytes with utf8_step, copying well-formed sequences unchanged and writing U+FFFD for
 * each ill-formed step.
 */
#include "api/commands/utf8_lossy.h"

#include "core/text/utf8.h"

namespace vorn::api {

std::string utf8_lossy(std::string_view bytes) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string text;
  // Only a first guess: one bad byte becomes three, so text can outgrow it.
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const Utf8Step step = utf8_step(bytes, at);
    text.append(step.well_formed ? bytes.substr(at, step.length) : kReplacement);
    at += step.length;
  }
  return text;
}

}  // namespace vorn::api
