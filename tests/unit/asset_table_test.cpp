/*
 * Compares the table of embedded web files with the build folder they came from and checks how
 * request paths are resolved against it. A request path is expanded into an ordered list of
 * candidate keys, and the lookup ends at the index page, so unknown in-app routes still get an
 * answer. get_exact skips that expansion, which lets the tests tell a real hit from the fallback.
 */
#include "config/asset_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "config/embedded_assets.h"
#include "support/scratch_folder.h"

namespace vorn::config {
namespace {

// Finds a script to test with by scanning the embedded keys, so no test depends on a particular
// file name. Returns an empty string if no key fits.
std::string main_script_key() {
  for (const auto& e : embedded_asset_entries()) {
    std::string_view key(e.key, e.key_length);
    if (key.starts_with("/assets/") && key.ends_with(".js")) return std::string(key);
  }
  return {};
}

TEST(AssetTable, EveryFileOfTheBuildRoundTripsUnderItsOwnKey) {
  const std::filesystem::path dist = VORN_WEB_DIST;
  AssetTable table;
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dist)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string key = "/" + entry.path().lexically_relative(dist).generic_string();
    auto asset = table.get_exact(key);
    ASSERT_TRUE(asset) << key;
    EXPECT_EQ(asset->path, key);
    // The comparison is made inside EXPECT_TRUE so that a mismatch does not print whole files.
    EXPECT_TRUE(asset->bytes == testing::read_file(entry.path())) << key << " does not decompress to the file";
  }
  // The loop proves that every file has an entry; equal counts show that the table holds nothing
  // beyond them.
  EXPECT_EQ(table.size(), files);
  auto entries = embedded_asset_entries();
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return std::string_view(a.key, a.key_length) < std::string_view(b.key, b.key_length);
  }));
}

TEST(AssetTable, RequestPathsBecomeTheKeysTriedInOrder) {
  struct Case {
    const char* request;
    std::vector<std::string> keys;
  } cases[] = {
      {"", {"/index.html", "/index.html.html", "/index.html/index.html", "/index.html"}},
      {"/", {"/index.html", "/index.html.html", "/index.html/index.html", "/index.html"}},
      {"/home", {"/home", "/home.html", "/home/index.html", "/index.html"}},
      {"/docs/", {"/docs", "/docs.html", "/docs/index.html", "/index.html"}},  // one trailing slash goes
      {"/docs//", {"/docs/", "/docs/.html", "/docs//index.html", "/index.html"}},
      {"/a%20b/c%2Fd", {"/a b/c/d", "/a b/c/d.html", "/a b/c/d/index.html", "/index.html"}},
      {"/%zz%4", {"/%zz%4", "/%zz%4.html", "/%zz%4/index.html", "/index.html"}},  // malformed escapes stay
      {"emoji/x.json.gz", {"/emoji/x.json.gz", "/emoji/x.json.gz.html", "/emoji/x.json.gz/index.html", "/index.html"}},
  };
  // The candidates are the decoded path, the path with ".html", the path with "/index.html", and
  // finally "/index.html". An empty path or "/" starts out as "/index.html", which is why that key
  // then appears both first and last.
  for (const Case& c : cases) EXPECT_EQ(request_candidates(c.request), c.keys) << c.request;
}

TEST(AssetTable, ResolvesRequestPaths) {
  AssetTable table;
  const std::string script = main_script_key();
  // Must hold before the replace below: with an empty key, find would return npos and replace
  // would throw.
  ASSERT_FALSE(script.empty());
  std::string encoded = script;
  // The 8 is the length of "/assets/". Since %61 decodes to "a", the encoded request has to reach
  // the same key.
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
  // Both paths miss here, whereas get answers "/Index.html" with the index page.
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
  // Only the last extension of the last path segment counts: "1f631.json.gz" is gzip, and the dot
  // in "/dir.v2/file" is ignored.
  for (const auto& c : cases) EXPECT_EQ(mime_type_for_key(c.key), c.type) << c.key;
}

}  // namespace
}  // namespace vorn::config
