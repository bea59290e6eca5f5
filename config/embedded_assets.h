#pragma once

#include <cstdint>
#include <span>

extern "C" const unsigned char vorn_web_assets_blob[];

namespace vorn::config {

// One file of the front end in the generated index, sorted by key bytes.
struct EmbeddedAssetEntry {
  const char* key;  // "/index.html"
  uint32_t key_length;
  uint64_t offset;         // into the blob
  uint32_t size;           // Brotli stream length
  uint32_t original_size;  // the file's length, decompressed
};

std::span<const EmbeddedAssetEntry> embedded_asset_entries();
std::span<const unsigned char> embedded_asset_blob();

}  // namespace vorn::config
