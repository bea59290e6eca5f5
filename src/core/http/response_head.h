#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/http/http_client.h"

namespace vorn::http {

// Collects the head of the last response from the header lines libcurl hands over
// (interim 1xx heads are replaced by the one after them).
class ResponseHead {
 public:
  void feed_line(std::string_view line);  // one line, CRLF included

  // The blank line after a final (non-1xx) status arrived: what fails now is the body.
  bool complete() const { return complete_; }
  uint16_t status() const { return status_; }
  const std::string& reason() const { return reason_; }
  const std::vector<Header>& headers() const { return headers_; }  // names lower-cased

 private:
  void start(std::string_view status_line);
  uint16_t status_ = 0;
  std::string reason_;
  std::vector<Header> headers_;
  bool complete_ = false;
};

}  // namespace vorn::http
