/*
 * Parses a response head line by line into status, reason and headers. A line starting with
 * "HTTP/" clears what was gathered before through start(), the lines after it add headers, and a
 * blank line decides whether the head is complete.
 */
#include "core/http/response_head.h"

#include <charconv>

#include "core/http/ascii.h"

namespace vorn::http {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && (is_blank(text.front()) || text.front() == '\r' || text.front() == '\n')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (is_blank(text.back()) || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

void ResponseHead::start(std::string_view status_line) {
  // "HTTP/1.1 404 Not Found": version, code, optional reason phrase.
  status_ = 0;
  reason_.clear();
  headers_.clear();
  complete_ = false;
  auto first_space = status_line.find(' ');
  if (first_space == std::string_view::npos) return;
  std::string_view rest = status_line.substr(first_space + 1);
  std::string_view code = rest.substr(0, rest.find(' '));
  // When the code is not a number or does not fit 16 bits, from_chars leaves status_ at 0, and the
  // blank line then does not complete the head.
  std::from_chars(code.data(), code.data() + code.size(), status_);
  // For "HTTP/1.1 404 Not Found" the code is "404" and the phrase starts after its space. With no
  // second space the code takes up all of rest and the reason stays empty.
  if (code.size() < rest.size()) reason_ = std::string(trim(rest.substr(code.size() + 1)));
}

void ResponseHead::feed_line(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    start(trim(line));
    return;
  }
  // Has to come before the is_blank() test, since line.front() needs a line that is not empty.
  if (trim(line).empty()) {
    complete_ = status_ >= 200;
    return;
  }
  if (is_blank(line.front())) {
    // An obsolete folded continuation of the previous value.
    if (!headers_.empty()) headers_.back().value += " " + std::string(trim(line));
    return;
  }
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return;
  headers_.push_back(Header{ascii_lower(line.substr(0, colon)), std::string(trim(line.substr(colon + 1)))});
}

}  // namespace vorn::http
