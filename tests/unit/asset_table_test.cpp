#include "config/asset_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/embedded_assets.h"

namespace vorn::config {
namespace {

std::string main_script_key() {
  for (const auto& e : embedded_asset_entries()) {
    std::string_view key(e.key, e.key_length);
    if (key.starts_with("/assets/") && key.ends_with(".js")) return std::string(key);
  }
  return {};
}

TEST(AssetTable, EveryEntryRoundTripsAndIsSorted) {
  AssetTable table;
  auto entries = embedded_asset_entries();
  ASSERT_GT(entries.size(), 1u);
  for (const auto& e : entries) {
    std::string_view key(e.key, e.key_length);
    auto asset = table.get_exact(key);
    ASSERT_TRUE(asset) << key;
    EXPECT_EQ(asset->path, key);
  }
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return std::string_view(a.key, a.key_length) < std::string_view(b.key, b.key_length);
  }));
}

TEST(AssetTable, ResolvesRequestPaths) {
  AssetTable table;
  const std::string script = main_script_key();
  ASSERT_FALSE(script.empty());
  std::string encoded = script;
  encoded.replace(encoded.find("/assets/"), 8, "/%61ssets/");

  struct Case {
    std::string request;
    std::string key;
  } cases[] = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/index.html", "/index.html"},
      {"/index", "/index.html"},      // path + ".html"
      {"/Index.html", "/index.html"},  // keys are case-sensitive: falls back
      {"/home", "/index.html"},        // an in-app route reloads the page
      {script + "/", script},
      {encoded, script},
  };
  for (const auto& c : cases) {
    auto asset = table.get(c.request);
    ASSERT_TRUE(asset) << c.request;
    EXPECT_EQ(asset->path, c.key) << c.request;
  }
  EXPECT_FALSE(table.get_exact("/Index.html"));
  EXPECT_FALSE(table.get_exact("/index.htmm"));
}

TEST(AssetTable, ServesExactMimeTypes) {
  struct Case {
    const char* key;
    const char* type;
  } cases[] = {
      {"/index.html", "text/html"},           {"/a/b.js", "text/javascript"},
      {"/x.css", "text/css"},                 {"/m.wasm", "application/wasm"},
      {"/f.woff2", "font/woff2"},             {"/i.svg", "image/svg+xml"},
      {"/d.json", "application/json"},        {"/emoji/lottie/1f631.json.gz", "application/gzip"},
      {"/vad/model.onnx", "application/octet-stream"}, {"/noext", "application/octet-stream"},
      {"/dir.v2/file", "application/octet-stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(mime_type_for_key(c.key), c.type) << c.key;
}

}  // namespace
}  // namespace vorn::config
