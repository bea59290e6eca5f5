#pragma once

// The account and api_fetch commands against a running local-service (scripts/with-local-service),
// called through the real command table with JSON arguments, as the page calls them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include "app/command_table.h"
#include "core/http/http_client.h"
#include "core/state/app_state.h"
#include "unit/support/fake_token_store.h"
#include "unit/support/quiet_app_handle.h"

namespace vorn::testing {

using nlohmann::json;

class LocalServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* auth = std::getenv("LOCAL_SERVICE_AUTH_URL");
    const char* api = std::getenv("LOCAL_SERVICE_API_URL");
    if (!auth || !api) GTEST_SKIP() << "LOCAL_SERVICE_AUTH_URL / LOCAL_SERVICE_API_URL unset: run under scripts/with-local-service";
    auth_url_ = auth;
    api_url_ = api;
    auto http = http::build_http_client();
    ASSERT_TRUE(http) << http.error();
    http_ = http.value();
    store_ = std::make_shared<FakeTokenStore>();
    state_.reset(new AppState{api_url_, auth_url_, http_, TokenCache(store_)});
    service("POST", "/__test/reset");
  }

  // Runs the command's row of the table: argument reading, body, JSON success value.
  // Tests compare values; the key order of the wire form is checked by the unit tests.
  Result<json> invoke(std::string_view name, json args = json::object()) {
    const CommandEntry* entry = find_command(name);
    if (!entry) return Result<json>::failure("no such command");
    const CommandCall call{.name = std::string(name), .args = std::move(args)};
    auto result = entry->body(*state_, app_, call);
    if (!result) return Result<json>::failure(std::move(result).error());
    return json::parse(result.value().dump());
  }

  // A test endpoint of the identity server's listener; the reply's JSON, or null.
  json service(std::string_view method, const std::string& path, const json& body = nullptr) {
    http::Request request{.method = method == "POST" ? http::Method::Post : method == "DELETE" ? http::Method::Delete
                                                                                                  : http::Method::Get,
                          .url = auth_url_ + path};
    if (!body.is_null()) {
      request.headers.push_back({"Content-Type", "application/json"});
      request.body = body.dump();
    }
    auto sent = http_->send(request);
    EXPECT_TRUE(sent) << path << ": " << (sent ? "" : sent.error().to_string());
    if (!sent) return nullptr;
    EXPECT_LT(sent.value().status, 300) << path << ": " << sent.value().body;
    return json::parse(sent.value().body, nullptr, false, true);
  }

  // The next matching request is answered with `fault` (see local-service's README).
  void add_fault(json fault) { service("POST", "/__test/faults", fault); }

  // Recorded requests, e.g. requests("listener=auth&method=POST").
  json requests(const std::string& query = "") { return service("GET", "/__test/requests?" + query)["requests"]; }

  std::string latest_code(const std::string& email, const std::string& kind) {
    return service("GET", "/__test/codes?email=" + email + "&kind=" + kind).value("code", "");
  }

  void advance_clock_minutes(int minutes) { service("POST", "/__test/clock", {{"advance_ms", minutes * 60'000}}); }

  // What the credential store holds (the cache writes through to it).
  std::optional<std::string> stored_token() { return store_->stored(); }
  void hold_token(const std::string& token) { state_->session.set_token(token); }

  std::string auth_url_;
  std::string api_url_;
  std::shared_ptr<http::HttpClient> http_;
  std::shared_ptr<FakeTokenStore> store_;
  std::unique_ptr<AppState> state_;
  QuietAppHandle app_;  // the account commands never touch the window
};

// How local-service's request log shows a credential header's value: never in clear, a
// fingerprint (the first 16 hex digits of its SHA-256).
inline std::string redacted_credential(std::string_view value) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(value.data()), value.size(), digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "redacted:";
  for (int i = 0; i < 8; ++i) text += {kHex[digest[i] >> 4], kHex[digest[i] & 15]};
  return text;
}

// The value of the first header named `name` (any case) of a logged request, and how many there are.
inline std::pair<std::string, int> logged_header(const json& request, std::string_view name) {
  std::string first;
  int count = 0;
  for (const auto& pair : request["headers"]) {
    const std::string header = pair[0];
    if (header.size() == name.size() &&
        std::equal(header.begin(), header.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
      if (count++ == 0) first = pair[1];
    }
  }
  return {first, count};
}

}  // namespace vorn::testing
