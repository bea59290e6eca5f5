#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::config {

struct Asset {
  std::string bytes;  // decompressed
  std::string mime_type;
  std::string path;  // the table key it resolved to, e.g. "/index.html"
};

// The front end's files, Brotli-compressed in one blob linked into the executable.
class AssetTable {
 public:
  // The first of the request's candidates that is present and decompresses; every call
  // decompresses anew.
  std::optional<Asset> get(std::string_view request_path) const;
  // Exact lookup of a table key (leading "/"), without fallbacks.
  std::optional<Asset> get_exact(std::string_view key) const;
  std::size_t size() const;
};

// The table keys a request path may be answered with, in the order they are tried: one
// trailing "/" removed, percent-decoded, leading "/" removed, "" read as "index.html";
// then the path, path + ".html", path + "/index.html" and finally "/index.html".
std::vector<std::string> request_candidates(std::string_view request_path);

// The response type the shell sends for a table key, by its extension.
std::string mime_type_for_key(std::string_view key);

}  // namespace vorn::config
