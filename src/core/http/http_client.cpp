/*
 * Sends HTTP requests through libcurl and follows redirects itself, one exchange per hop. The
 * builder starts libcurl, creates the shared connection state and tries the client's settings on a
 * probe handle before handing the client out. For each hop, `send` checks the URL and runs an
 * exchange on a fresh easy handle, where two callbacks collect the head and the body. It then
 * either rewrites the request for the next hop or turns the exchange into the response.
 */
#include "core/http/http_client.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "core/http/ca_bundle.h"
#include "core/http/http_url.h"
#include "core/http/proxy_env.h"
#include "core/http/redirect.h"
#include "core/http/request_headers.h"
#include "core/http/response_head.h"

namespace vorn::http {

namespace {

using Clock = std::chrono::steady_clock;
using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Connections, DNS answers and TLS sessions, shared by every request on every thread.
class CurlShare {
 public:
  CurlShare() : share_(curl_share_init()) {
    // A constructor has no result to return, so failures here are read through usable(), which
    // must be asked before the share is used.
    if (share_ == nullptr) return;
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &CurlShare::lock);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &CurlShare::unlock);
    curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
    for (curl_lock_data data : {CURL_LOCK_DATA_CONNECT, CURL_LOCK_DATA_DNS, CURL_LOCK_DATA_SSL_SESSION}) {
      if (curl_share_setopt(share_, CURLSHOPT_SHARE, data) != CURLSHE_OK) failed_ = true;
    }
  }
  ~CurlShare() {
    // Runs before the members are destroyed, so the lock callbacks still find their mutexes during
    // the cleanup.
    if (share_ != nullptr) curl_share_cleanup(share_);
  }
  // libcurl keeps `this` for the lock callbacks, so the object must stay at its address; deleting
  // the copies rules out moves as well.
  CurlShare(const CurlShare&) = delete;
  CurlShare& operator=(const CurlShare&) = delete;

  bool usable() const { return share_ != nullptr && !failed_; }
  CURLSH* get() const { return share_; }

 private:
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    // The access kind is ignored: readers and writers alike take the one mutex of their data kind.
    static_cast<CurlShare*>(self)->mutexes_[data].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<CurlShare*>(self)->mutexes_[data].unlock();
  }

  CURLSH* share_;
  bool failed_ = false;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> mutexes_;
};

// What one exchange (one hop of a redirect chain) brings back.
struct Exchange {
  ResponseHead head;
  std::string body;
  // Borrowed from the request, which must outlive the transfer; an empty function means the body
  // is collected in `body`.
  const std::function<bool(std::string_view)>* on_body = nullptr;
  // A long because that is what libcurl writes for the response code.
  long status = 0;
  std::string location;  // absolute, when the response redirects
};

size_t collect_header(char* data, size_t size, size_t count, void* exchange) {
  // The bytes are not null-terminated, hence the explicit length. Returning any other count would
  // make libcurl abort the transfer.
  static_cast<Exchange*>(exchange)->head.feed_line(std::string_view(data, size * count));
  return size * count;
}

size_t collect_body(char* data, size_t size, size_t count, void* exchange) {
  auto& into = *static_cast<Exchange*>(exchange);
  const std::string_view bytes(data, size * count);
  // Without a handler the bytes are kept. With one they go straight to it and `body` stays empty,
  // except under a redirect status, whose body is dropped so that it does not mix with the final
  // response.
  if (!into.on_body || !*into.on_body) into.body.append(bytes);
  else if (!is_followed_redirect(into.head.status()) && !(*into.on_body)(bytes)) return 0;  // libcurl stops
  return bytes.size();
}

const char* method_name(Method method) {
  switch (method) {
    case Method::Get: return "GET";
    case Method::Post: return "POST";
    case Method::Put: return "PUT";
    case Method::Patch: return "PATCH";
    case Method::Delete: return "DELETE";
    case Method::Head: return "HEAD";
    case Method::Options: return "OPTIONS";
  }
  return "GET";
}

Error make_error(ErrorKind kind, std::string url, std::string detail) {
  Error error;
  error.kind = kind;
  error.url = std::move(url);
  error.detail = std::move(detail);
  return error;
}

// Tells how far the exchange got: a refused connection gives Request, a connection cut halfway
// through the body gives Body, and a URL libcurl rejects gives Builder.
ErrorKind kind_of(CURLcode code, bool head_complete) {
  if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL) return ErrorKind::Builder;
  return head_complete ? ErrorKind::Body : ErrorKind::Request;
}

// Stops at the first option this libcurl refuses and keeps its code.
class Options {
 public:
  explicit Options(CURL* easy) : easy_(easy) {}
  template <class Value>
  Options& set(CURLoption option, Value value) {
    // After a failure the later options are skipped, so the code kept belongs to the first
    // refusal.
    if (code_ == CURLE_OK) code_ = curl_easy_setopt(easy_, option, value);
    return *this;
  }
  CURLcode code() const { return code_; }

 private:
  CURL* easy_;
  CURLcode code_ = CURLE_OK;
};

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient(ProxyEnv proxies, std::unique_ptr<CurlShare> share, StallLimits limits)
      : proxies_(std::move(proxies)), share_(std::move(share)), limits_(limits) {
    std::string_view pem = embedded_ca_bundle();
    // NOCOPY makes libcurl read the certificates in place, so their memory must outlive the
    // handles. The cast is needed because the blob takes a non-const pointer.
    roots_ = curl_blob{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_NOCOPY};
  }

  // The settings every exchange carries; checked once when the client is built.
  CURLcode apply_client_settings(CURL* easy, const std::string& proxy) const {
    // NOSIGNAL keeps libcurl from using signals for timeouts, which does not work with several
    // threads. Content decoding is off, so bodies arrive as the server encoded them. The null
    // paths clear libcurl's default stores, leaving the blob as the source of roots for servers
    // and TLS proxies alike. libcurl copies string options, so `proxy` need not outlive the call.
    return Options(easy)
        .set(CURLOPT_SHARE, share_->get())
        .set(CURLOPT_NOSIGNAL, 1L)
        .set(CURLOPT_PROTOCOLS_STR, "http,https")
        .set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1))
        .set(CURLOPT_FOLLOWLOCATION, 0L)  // followed here, hop by hop (proxy, method, credentials)
        .set(CURLOPT_HTTP_CONTENT_DECODING, 0L)
        .set(CURLOPT_TCP_KEEPALIVE, 1L)
        .set(CURLOPT_TCP_KEEPIDLE, 15L)
        .set(CURLOPT_TCP_KEEPINTVL, 15L)
        .set(CURLOPT_MAXAGE_CONN, 90L)
        .set(CURLOPT_CAINFO, static_cast<const char*>(nullptr))
        .set(CURLOPT_CAPATH, static_cast<const char*>(nullptr))
        .set(CURLOPT_CAINFO_BLOB, &roots_)
        .set(CURLOPT_PROXY_CAINFO, static_cast<const char*>(nullptr))
        .set(CURLOPT_PROXY_CAPATH, static_cast<const char*>(nullptr))
        .set(CURLOPT_PROXY_CAINFO_BLOB, &roots_)
        .set(CURLOPT_PROXY, proxy.c_str())  // "" = direct; libcurl then reads no proxy variable itself
        .set(CURLOPT_NOPROXY, proxies_.no_proxy.c_str())
        .set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L)
        .code();
  }

  Result<Response, Error> send(const Request& request) override {
    std::optional<Clock::time_point> deadline;
    // Fixed once for the whole chain: with 5000 ms, a first hop that takes 3000 leaves 2000 for
    // the next. An absent or zero timeout sets no deadline.
    if (request.timeout_ms.value_or(0) > 0) deadline = Clock::now() + std::chrono::milliseconds(*request.timeout_ms);

    // A working copy, since each redirect rewrites it.
    Request hop = request;
    for (int redirects = 0;; ++redirects) {
      auto url = parse_url(hop.url);
      if (!url) return fail(make_error(ErrorKind::Builder, "", "not an absolute URL"));
      if (!is_http_scheme(*url)) return fail(make_error(ErrorKind::Builder, hop.url, "unsupported URL scheme"));

      auto exchanged = exchange(hop, *url, deadline);
      if (!exchanged) return fail(std::move(exchanged).error());
      Exchange& done = exchanged.value();

      // A redirect status without a location is not followed and is returned as an ordinary
      // response.
      if (is_followed_redirect(static_cast<uint16_t>(done.status)) && !done.location.empty()) {
        // Counts the redirects already followed: were the limit 2, the third one would fail.
        if (redirects == kMaxRedirects) {
          return fail(make_error(ErrorKind::Redirect, hop.url, "too many redirects"));
        }
        auto next = parse_url(done.location);
        // A location that cannot be parsed counts as another origin; if the next test lets it
        // through, parsing fails at the top of the loop.
        bool same = next && same_origin(*url, *next);
        const auto status = static_cast<uint16_t>(done.status);
        // Must come before the request is rewritten, so that nothing has been sent to the other
        // origin when the redirect is refused.
        if (!same && (hop.same_origin_redirects_only || carries_secrets_across(hop, status)))
          return fail(make_error(ErrorKind::Redirect, hop.url, "a redirect to another origin was refused"));
        hop = redirected_request(hop, status, done.location);
        continue;
      }

      Response response;
      response.status = static_cast<uint16_t>(done.status);
      // The reason phrase may be empty in HTTP/1.1, so the standard one fills in.
      response.reason = done.head.reason().empty() ? standard_reason_phrase(response.status) : done.head.reason();
      // The address of the last hop, not the one first asked for.
      response.url = hop.url;
      response.headers = done.head.headers();
      response.body = std::move(done.body);
      return response;
    }
  }

 private:
  static Result<Response, Error> fail(Error error) { return Result<Response, Error>::failure(std::move(error)); }

  Result<Exchange, Error> exchange(const Request& request, const UrlParts& url,
                                   std::optional<Clock::time_point> deadline) const {
    using Outcome = Result<Exchange, Error>;
    auto lines = curl_header_lines(request.headers);
    if (!lines) return Outcome::failure(make_error(ErrorKind::Builder, request.url, lines.error()));
    curl_slist* list = nullptr;
    for (const std::string& line : lines.value()) {
      curl_slist* grown = curl_slist_append(list, line.c_str());
      if (grown == nullptr) {
        // A failed append leaves the old list intact and still owned here, as the owning pointer
        // is only made after the loop.
        curl_slist_free_all(list);
        return Outcome::failure(make_error(ErrorKind::Builder, request.url, "out of memory"));
      }
      list = grown;
    }
    // libcurl does not copy the list, so it must live through the transfer; declared before the
    // easy handle, it is freed after it.
    HeaderList headers(list, &curl_slist_free_all);

    long timeout_ms = 0;  // libcurl: no timeout; the stall limits apply
    if (deadline) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
      // A spent deadline has to stop here, because passing 0 to libcurl would mean no timeout at
      // all.
      if (left <= 0) return Outcome::failure(make_error(ErrorKind::Request, request.url, "operation timed out"));
      timeout_ms = static_cast<long>(left);
    }

    EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return Outcome::failure(make_error(ErrorKind::Request, request.url, "curl_easy_init failed"));
    Exchange result;
    result.on_body = &request.on_body;
    // Starts empty, so a failure without a detailed text can be recognised and given libcurl's
    // general one.
    char error_text[CURL_ERROR_SIZE] = {};
    CURLcode code = apply_client_settings(easy.get(), proxies_.proxy_for(url.scheme));
    if (code == CURLE_OK) code = apply_request(easy.get(), request, headers.get(), timeout_ms, result, error_text);
    // The stall limits stand in for the missing total timeout; with a deadline they are not set.
    if (code == CURLE_OK && !deadline) code = apply_stall_limits(easy.get());
    if (code == CURLE_OK) code = curl_easy_perform(easy.get());
    if (code != CURLE_OK) {
      std::string detail = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
      return Outcome::failure(make_error(kind_of(code, result.head.complete()), request.url, std::move(detail)));
    }

    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &result.status);
    char* location = nullptr;
    // With following turned off, libcurl still resolves the Location header against the request
    // URL. The string belongs to the handle, so it is copied before the handle is freed.
    if (curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr) {
      result.location = location;
    }
    return result;
  }

  static CURLcode apply_request(CURL* easy, const Request& request, curl_slist* headers, long timeout_ms,
                                Exchange& into, char* error_text) {
    Options options(easy);
    options.set(CURLOPT_URL, request.url.c_str())
        .set(CURLOPT_HTTPHEADER, headers)
        .set(CURLOPT_TIMEOUT_MS, timeout_ms)
        .set(CURLOPT_HEADERFUNCTION, &collect_header)
        .set(CURLOPT_HEADERDATA, &into)
        .set(CURLOPT_WRITEFUNCTION, &collect_body)
        .set(CURLOPT_WRITEDATA, &into)
        .set(CURLOPT_ERRORBUFFER, error_text);
    // Comes first because a HEAD response has no body to wait for, whatever the request carries.
    if (request.method == Method::Head) {
      options.set(CURLOPT_NOBODY, 1L);
    } else if (request.body) {
      // The explicit size lets a body contain null bytes. libcurl reads the data in place, so the
      // request must outlive the transfer. Setting the fields implies POST, so a PUT with a body
      // is a POST sent under another name.
      options.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()))
          .set(CURLOPT_POSTFIELDS, request.body->data());
      if (request.method != Method::Post) options.set(CURLOPT_CUSTOMREQUEST, method_name(request.method));
    } else if (request.method == Method::Post) {
      // The zero length tells libcurl that no data follows.
      options.set(CURLOPT_POST, 1L).set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
    } else if (request.method == Method::Get) {
      options.set(CURLOPT_HTTPGET, 1L);
    } else {
      options.set(CURLOPT_CUSTOMREQUEST, method_name(request.method));
    }
    return options.code();
  }

  // Bounds connecting and standing still, not the total time: a transfer is cut when its speed
  // stays below the limit for the given seconds, while a long download that keeps moving goes on.
  CURLcode apply_stall_limits(CURL* easy) const {
    return Options(easy)
        .set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect_ms))
        .set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits_.below_bytes_per_second))
        .set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.for_seconds))
        .code();
  }

  // Read from the environment once, when the client is built; later changes to the variables have
  // no effect.
  ProxyEnv proxies_;
  std::unique_ptr<CurlShare> share_;
  StallLimits limits_;
  curl_blob roots_{};
};

}  // namespace

Result<std::shared_ptr<HttpClient>> build_http_client(StallLimits limits) {
  using Built = Result<std::shared_ptr<HttpClient>>;
  // A static local, so libcurl is initialised once even with concurrent callers, and a failure is
  // reported again on each later call.
  static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (global != CURLE_OK) return Built::failure(std::string("libcurl init failed: ") + curl_easy_strerror(global));
  if (embedded_ca_bundle().empty()) return Built::failure("no root certificates compiled in");

  auto share = std::make_unique<CurlShare>();
  if (!share->usable()) return Built::failure("libcurl cannot share connections between threads");
  ProxyEnv proxies = ProxyEnv::from_environment();
  // Declared before the probe handle so that it is destroyed after it: the share cannot be cleaned
  // up while a handle still uses it.
  auto client = std::make_shared<CurlHttpClient>(proxies, std::move(share), limits);

  // Refuse to start on a libcurl that lacks one of the settings (for example in-memory roots).
  EasyHandle probe(curl_easy_init(), &curl_easy_cleanup);
  if (!probe) return Built::failure("curl_easy_init failed");
  // Only sets options on a throwaway handle; nothing is sent.
  CURLcode code = client->apply_client_settings(probe.get(), proxies.proxy_for("https"));
  if (code != CURLE_OK) return Built::failure(std::string("libcurl refused a setting: ") + curl_easy_strerror(code));
  return std::shared_ptr<HttpClient>(std::move(client));
}

}  // namespace vorn::http
