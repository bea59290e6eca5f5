#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorn::config {

struct Asset {
  std::string bytes;  // decompressed
  std::string mime_type;
  std::string path;  // the table key it resolved to, e.g. "/index.html"
};

// The front end's files, Brotli-compressed in one blob linked into the executable.
class AssetTable {
 public:
  // Resolves a request path (trailing slash, percent-decoding, "" -> index.html,
  // path.html, path/index.html, index.html fallback) and decompresses the file.
  std::optional<Asset> get(std::string_view request_path) const;
  // Exact lookup of a table key (leading "/"), without fallbacks.
  std::optional<Asset> get_exact(std::string_view key) const;
  std::size_t size() const;
};

// The response type the shell sends for a table key, by its extension.
std::string mime_type_for_key(std::string_view key);

}  // namespace vorn::config
