#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::config {

struct AssetInfo {
  std::string mime_type;
  std::string path;  // the table key it resolved to, e.g. "/index.html"
};

struct Asset : AssetInfo {
  std::string bytes;  // decompressed
};

// Gives a writable buffer of the requested length for a file's decompressed bytes.
using AssetBuffer = std::function<char*(std::size_t length)>;

// The front end's files, Brotli-compressed in one blob linked into the executable. Every
// call decompresses anew (nothing is cached); all of it is safe from any thread.
class AssetTable {
 public:
  // The first of the request's candidates that is present and decompresses.
  std::optional<Asset> get(std::string_view request_path) const;
  // The same resolution, decompressing straight into the caller's buffer (asked for once per
  // candidate tried, with the file's length): no copy of the file is made.
  std::optional<AssetInfo> get_into(std::string_view request_path, const AssetBuffer& buffer) const;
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
