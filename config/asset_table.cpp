/*
 * Answers page requests from a sorted index and a blob of Brotli streams. A request path becomes a
 * list of candidate keys, which are looked up by binary search in order until one decompresses to
 * exactly its recorded length. The core writes into a buffer the caller supplies; the variants
 * that return an Asset wrap it with a buffer backed by the asset's own string. The response type
 * follows the key that matched, not the path that was asked for.
 */
#include "config/asset_table.h"

#include <algorithm>
#include <cstring>

#include <brotli/decode.h>

#include "config/embedded_assets.h"

namespace vorn::config {
namespace {

std::string_view key_of(const EmbeddedAssetEntry& e) { return {e.key, e.key_length}; }

const EmbeddedAssetEntry* find_entry(std::string_view key) {
  auto entries = embedded_asset_entries();
  // The binary search relies on the index being sorted by key bytes, which is also how string_view
  // compares. It yields the first key not less than the wanted one, so equality still has to be
  // checked.
  auto it = std::lower_bound(entries.begin(), entries.end(), key,
                             [](const EmbeddedAssetEntry& e, std::string_view k) { return key_of(e) < k; });
  return it != entries.end() && key_of(*it) == key ? &*it : nullptr;
}

// Decodes into the buffer, which has the file's recorded length. A truncated stream,
// trailing garbage or any length other than the recorded one counts as a missing file.
bool decompress_into(const EmbeddedAssetEntry& e, char* out) {
  auto blob = embedded_asset_blob();
  if (e.offset + e.size > blob.size()) return false;
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state) return false;
  const uint8_t* next_in = blob.data() + e.offset;
  size_t avail_in = e.size;
  auto* next_out = reinterpret_cast<uint8_t*>(out);
  size_t avail_out = e.original_size;
  // One call gets the complete input and the complete output space, so a result asking for more of
  // either is final: the stream is cut short or longer than recorded.
  const BrotliDecoderResult result =
      BrotliDecoderDecompressStream(state, &avail_in, &next_in, &avail_out, &next_out, nullptr);
  BrotliDecoderDestroyInstance(state);
  return result == BROTLI_DECODER_RESULT_SUCCESS && avail_in == 0 && avail_out == 0;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Malformed escapes stay as they are.
std::string percent_decode(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    // Both digits must lie within the input, so "%4" at the end is copied as it is. "%41" gives 4
    // * 16 + 1 = 65, "A". Decoded output is not scanned again: "%2541" becomes "%41".
    if (in[i] == '%' && i + 2 < in.size()) {
      int hi = hex_value(in[i + 1]), lo = hex_value(in[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(in[i]);
  }
  return out;
}

std::string_view extension_of(std::string_view key) {
  auto slash = key.rfind('/');
  auto dot = key.rfind('.');
  // A dot before the last slash belongs to a directory: "/a.b/c" has no extension, while
  // "/x.tar.gz" has "gz".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return key.substr(dot + 1);
}

}  // namespace

// "/docs/a%20b/" gives "/docs/a b", "/docs/a b.html", "/docs/a b/index.html" and "/index.html".
// The trailing slash goes before decoding and the leading one after it, so an encoded slash at the
// end survives, while one at the start is removed.
std::vector<std::string> request_candidates(std::string_view request_path) {
  std::string_view path = request_path;
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  std::string normalised = percent_decode(path);
  if (!normalised.empty() && normalised.front() == '/') normalised.erase(0, 1);
  if (normalised.empty()) normalised = "index.html";
  const std::string base = "/" + normalised;
  return {base, base + ".html", base + "/index.html", "/index.html"};
}

std::string mime_type_for_key(std::string_view key) {
  static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {"html", "text/html"},         {"js", "text/javascript"},    {"mjs", "text/javascript"},
      {"css", "text/css"},           {"json", "application/json"}, {"wasm", "application/wasm"},
      {"svg", "image/svg+xml"},      {"png", "image/png"},         {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},        {"webp", "image/webp"},       {"gif", "image/gif"},
      {"ico", "image/x-icon"},       {"woff2", "font/woff2"},      {"woff", "font/woff"},
      {"ttf", "font/ttf"},           {"otf", "font/otf"},          {"mp3", "audio/mpeg"},
      {"ogg", "audio/ogg"},          {"wav", "audio/wav"},         {"onnx", "application/octet-stream"},
      {"gz", "application/gzip"},    {"txt", "text/plain"},        {"map", "application/json"},
  };
  auto ext = extension_of(key);
  for (auto [e, type] : kTypes)
    if (e.size() == ext.size() && std::equal(e.begin(), e.end(), ext.begin(), [](char a, char b) {
          // Folds just the key's side to lower case, so the extensions in kTypes must be written
          // in lower case.
          return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
        }))
      return std::string(type);
  return "application/octet-stream";
}

namespace {

std::optional<AssetInfo> exact_into(std::string_view key, const AssetBuffer& buffer) {
  const EmbeddedAssetEntry* entry = find_entry(key);
  if (!entry) return std::nullopt;
  // The buffer is requested before decoding, so a failed attempt may leave partial bytes in it;
  // its contents count only when an AssetInfo comes back. A null pointer fails this key, even for
  // an empty file.
  char* out = buffer(entry->original_size);
  if (!out || !decompress_into(*entry, out)) return std::nullopt;
  return AssetInfo{mime_type_for_key(key), std::string(key)};
}

// An asset holding its own bytes, from a lookup that decompresses into a given buffer.
template <typename Lookup>
std::optional<Asset> owned_asset(const Lookup& lookup) {
  Asset asset;
  // May run several times in one lookup. Resizing keeps bytes of an earlier failed candidate, but
  // a successful decode fills the full length and so overwrites them.
  auto info = lookup([&bytes = asset.bytes](std::size_t length) {
    bytes.resize(length);
    return bytes.data();
  });
  if (!info) return std::nullopt;
  // Assigns the base part alone, leaving the bytes already decompressed into the asset in place.
  static_cast<AssetInfo&>(asset) = std::move(*info);
  return asset;
}

}  // namespace

std::optional<Asset> AssetTable::get_exact(std::string_view key) const {
  return owned_asset([key](const AssetBuffer& buffer) { return exact_into(key, buffer); });
}

std::optional<AssetInfo> AssetTable::get_into(std::string_view request_path, const AssetBuffer& buffer) const {
  // A damaged entry or a refused buffer moves on to the next key just like an absent one. An
  // unknown "/app.js" can therefore end as "/index.html" with type text/html.
  for (const std::string& key : request_candidates(request_path))
    if (auto info = exact_into(key, buffer)) return info;
  return std::nullopt;
}

std::optional<Asset> AssetTable::get(std::string_view request_path) const {
  return owned_asset([this, request_path](const AssetBuffer& buffer) { return get_into(request_path, buffer); });
}

std::size_t AssetTable::size() const { return embedded_asset_entries().size(); }

}  // namespace vorn::config
