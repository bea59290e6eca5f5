/*
 * Turns a request's headers into the text lines libcurl takes, stopping at the first header that
 * cannot be sent as given. Each one passes a name check, a value check and trimming before its
 * line is built, and lines that switch off libcurl's defaults follow at the end.
 */
#include "core/http/request_headers.h"

#include <algorithm>
#include <string_view>

#include "core/http/ascii.h"

namespace vorn::http {

namespace {

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool has_header(const std::vector<Header>& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const Header& header) { return equals_ignoring_case(header.name, name); });
}

}  // namespace

Result<std::vector<std::string>> curl_header_lines(const std::vector<Header>& headers) {
  std::vector<std::string> lines;
  for (const Header& header : headers) {
    if (!is_header_token(header.name)) return Result<std::vector<std::string>>::failure("invalid header name");
    // The explicit length of 3 keeps the NUL in the searched set; a view made from the bare
    // literal would end before it.
    if (header.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      return Result<std::vector<std::string>>::failure("invalid header value for " + header.name);
    }
    // Trimming comes before the empty test, so a value of blanks alone also takes the "Name;"
    // form.
    std::string_view value = trim_blanks(header.value);
    // libcurl reads "Name:" with nothing after it as "remove this header"; "Name;" sends it empty.
    lines.push_back(value.empty() ? header.name + ";" : header.name + ": " + std::string(value));
  }
  // has_header() ignores case, so a request's own "content-type" is not followed by a line that
  // removes it.
  if (!has_header(headers, "content-type")) lines.emplace_back("Content-Type:");
  if (!has_header(headers, "expect")) lines.emplace_back("Expect:");
  return lines;
}

}  // namespace vorn::http
