/*
 * Converts an HTTP response into the form the page receives and writes that form as JSON. The body
 * goes through utf8_lossy and header values are restricted to ASCII before serialisation.
 */
#include "api/commands/res.h"

#include <algorithm>

#include "api/commands/utf8_lossy.h"

namespace vorn::api {

namespace {

bool is_visible_ascii(const std::string& value) {
  // Takes bytes as unsigned, so those from 0x80 up fail the range test whether or not char is
  // signed.
  return std::all_of(value.begin(), value.end(), [](unsigned char c) { return c == '\t' || (c >= 0x20 && c < 0x7F); });
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const Res& res) {
  // Starting from an explicit array makes a response without headers serialise as [] instead of
  // null.
  nlohmann::ordered_json headers = nlohmann::ordered_json::array();
  for (const auto& header : res.headers) headers.push_back({header.name, header.value});
  json = {{"status", res.status}, {"body", res.body}, {"headers", std::move(headers)}};
}

Res res_from_response(const http::Response& response) {
  Res res{.status = response.status, .body = utf8_lossy(response.body)};
  for (const auto& header : response.headers) {
    // A value that fails the test becomes empty, but its header stays in the list, in its original
    // position.
    res.headers.push_back({header.name, is_visible_ascii(header.value) ? header.value : std::string()});
  }
  return res;
}

}  // namespace vorn::api
