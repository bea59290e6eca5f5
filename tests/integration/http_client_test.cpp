/*
 * Runs the real HTTP client against a small Node server on the loopback interface and checks what
 * goes over the wire, how redirects are followed and how failures read. The fixture starts one
 * server and builds one client for the whole suite; tests that need other stall limits or a proxy
 * build a client of their own. A test usually makes a request for a server path, sends it, and
 * looks either at the response or at the server's JSON echo of what arrived. The server has to be
 * listening and its port known before a URL can be built, so every test first checks for a nonzero
 * port.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/http/http_client.h"

// Handed to the spawned node process, which thus runs with the test's own environment.
extern char** environ;

namespace vorn::http {
namespace {

// A loopback server: /echo answers the request as it arrived (raw header lines in order).
constexpr const char* kServer = R"js(
const http = require('http');
let port = 0;
const server = http.createServer((req, res) => {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => {
    const path = new URL(req.url, 'http://any').pathname;
    const hops = path.match(/^\/hops\/(\d+)$/);
    if (path === '/echo') {
      res.end(JSON.stringify({ method: req.method, url: req.url, headers: req.rawHeaders,
                               body: Buffer.concat(chunks).toString('latin1') }));
    } else if (hops) {
      const left = Number(hops[1]);
      if (left === 0) res.end('arrived');
      else res.writeHead(302, { location: '/hops/' + (left - 1) }).end();
    } else if (path === '/see-other') {
      res.writeHead(303, { location: '/echo' }).end();
    } else if (path === '/temporary') {
      res.writeHead(307, { location: '/echo' }).end();
    } else if (path === '/to-localhost') {
      res.writeHead(302, { location: 'http://localhost:' + port + '/echo' }).end();
    } else if (path === '/temporary-to-localhost') {
      res.writeHead(307, { location: 'http://localhost:' + port + '/echo' }).end();
    } else if (path === '/see-other-to-localhost') {
      res.writeHead(303, { location: 'http://localhost:' + port + '/echo' }).end();
    } else if (path === '/late') {
      setTimeout(() => res.end('late'), 2500);
    } else if (path === '/multi') {
      res.writeHead(200, 'Fine Thanks', ['X-Multi', 'a', 'X-Multi', 'b', 'X-Mixed-Case', ' v ']).end('multi');
    } else if (path === '/not-found') {
      res.writeHead(404).end('missing');
    } else if (path === '/stall-body') {
      res.writeHead(200, { 'content-length': '100' });
      res.write('partial');
    } else if (path === '/cut-body') {
      res.writeHead(200, { 'content-length': '100' });
      res.write('partial', () => req.socket.destroy());
    }
    // anything else (/silent) is never answered
  });
});
server.listen(0, '127.0.0.1', () => {
  port = server.address().port;
  console.log(port);
});
)js";

// Owns the node process. The port doubles as the sign of success: it stays 0 when the pipe, the
// spawn or the script fails.
class LoopbackServer {
 public:
  // Blocks until the script prints its port, which it does from the listen callback, so the server
  // accepts connections by the time the constructor returns.
  LoopbackServer() {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end; the read end is of no use to it
    // and is closed there.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>("node"), const_cast<char*>("-e"), const_cast<char*>(kServer), nullptr};
    // A failed spawn leaves the pid unspecified, hence the reset to 0 that the destructor relies
    // on.
    if (posix_spawnp(&pid_, "node", &actions, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end before reading. Otherwise a node that dies
    // without printing would never produce end of file, and fgets would wait forever.
    close(out[1]);
    if (FILE* lines = fdopen(out[0], "r")) {
      // Zeroed and roomy: a port has at most five digits plus the newline, and atoi stops at the
      // newline.
      char line[32] = {};
      if (fgets(line, sizeof line, lines) != nullptr) port_ = std::atoi(line);
      fclose(lines);
    }
  }
  ~LoopbackServer() {
    // The guard matters, as kill with pid 0 would signal the test's whole process group. The wait
    // afterwards reaps the child so no zombie stays behind.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  int port() const { return port_; }
  std::string url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return "http://" + host + ":" + std::to_string(port_) + path;
  }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
};

// A loopback port on which nothing listens.
int closed_port() {
  // The port in the zeroed address is 0, which lets the kernel pick a free one; getsockname then
  // tells which. The socket never listens and is closed again, so a connection to that port is
  // refused at once.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  close(fd);
  return ntohs(address.sin_port);
}

// Server and client are static because starting node for each test would be slow; the tests
// therefore share them and must not change their state.
class HttpClientTest : public ::testing::Test {
 protected:
  // The server comes first. If the client can't be built, the assertion leaves this function with
  // client_ still null, which the teardown can delete without harm.
  static void SetUpTestSuite() {
    server_ = new LoopbackServer();
    auto built = build_http_client();
    ASSERT_TRUE(built.ok()) << built.error();
    client_ = new std::shared_ptr<HttpClient>(built.value());
  }
  static void TearDownTestSuite() {
    delete client_;
    delete server_;
  }
  // A fatal failure here keeps the test body from running, so a missing node gives this message
  // rather than a row of connection errors.
  void SetUp() override { ASSERT_NE(server_->port(), 0) << "the loopback server did not start (node on PATH?)"; }

  static Result<Response, Error> send(Request request) { return (*client_)->send(request); }
  static Request request(Method method, const std::string& path, std::vector<Header> headers = {},
                         std::optional<std::string> body = std::nullopt) {
    // The fifth field is the timeout, left unset: such an exchange is bounded by the client's
    // stall limits.
    return Request{method, server_->url(path), std::move(headers), std::move(body), std::nullopt, {}};
  }
  // The request as the server saw it.
  static nlohmann::json echo(Request request) {
    auto sent = send(std::move(request));
    if (!sent.ok()) return {{"error", sent.error().to_string()}};
    return nlohmann::json::parse(sent.value().body);
  }
  // Node's raw headers are one flat list of alternating names and values, so the loop steps by
  // two. From X-A, 1, X-B, (empty), X-A, 2 the name X-A yields 1 and 2, in order of arrival. Names
  // are compared exactly, so a test also pins the spelling sent.
  static std::vector<std::string> header_values(const nlohmann::json& echoed, const std::string& name) {
    std::vector<std::string> values;
    const auto& raw = echoed["headers"];
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
      if (raw[i] == name) values.push_back(raw[i + 1]);
    }
    return values;
  }

  static LoopbackServer* server_;
  static std::shared_ptr<HttpClient>* client_;
};

LoopbackServer* HttpClientTest::server_ = nullptr;
std::shared_ptr<HttpClient>* HttpClientTest::client_ = nullptr;

using Values = std::vector<std::string>;

// An empty list means the header was absent, while a list holding one empty string means it was
// sent without a value; X-B must arrive as the latter. The extra parentheses around two-value
// lists keep the macro from splitting them at the comma.
TEST_F(HttpClientTest, SendsAcceptAnyButNoUserAgentEncodingOrContentType) {
  auto plain = echo(request(Method::Get, "/echo"));
  EXPECT_EQ(header_values(plain, "Accept"), Values{"*/*"});
  EXPECT_EQ(header_values(plain, "User-Agent"), Values{});
  EXPECT_EQ(header_values(plain, "Accept-Encoding"), Values{});

  auto own_accept = echo(request(Method::Get, "/echo", {{"Accept", "application/json"}}));
  EXPECT_EQ(header_values(own_accept, "Accept"), Values{"application/json"});

  auto posted = echo(request(Method::Post, "/echo", {{"X-A", "1"}, {"X-B", ""}, {"X-A", "2"}}, "a=b"));
  EXPECT_EQ(posted["body"], "a=b");
  EXPECT_EQ(header_values(posted, "Content-Type"), Values{});
  EXPECT_EQ(header_values(posted, "Expect"), Values{});
  EXPECT_EQ(header_values(posted, "X-A"), (Values{"1", "2"}));
  EXPECT_EQ(header_values(posted, "X-B"), Values{""});

  auto patched = echo(request(Method::Patch, "/echo", {{"Content-Type", "application/json"}}, "{}"));
  EXPECT_EQ(patched["method"], "PATCH");
  EXPECT_EQ(patched["body"], "{}");
  EXPECT_EQ(header_values(patched, "Content-Type"), Values{"application/json"});
}

// The limit is ten redirects. From /hops/10 the tenth leads to /hops/0, which answers. From
// /hops/11 the tenth leads to /hops/1, whose own redirect would be the eleventh, so the error
// names /hops/1 and not the URL first asked for.
TEST_F(HttpClientTest, FollowsTenRedirectsAndReportsTheFinalUrl) {
  auto ten = send(request(Method::Get, "/hops/10"));
  ASSERT_TRUE(ten.ok()) << ten.error().to_string();
  EXPECT_EQ(ten.value().status, 200);
  EXPECT_EQ(ten.value().body, "arrived");
  EXPECT_EQ(ten.value().url, server_->url("/hops/0"));

  auto eleven = send(request(Method::Get, "/hops/11"));
  ASSERT_FALSE(eleven.ok());
  EXPECT_EQ(eleven.error().to_string(), "error following redirect for url (" + server_->url("/hops/1") + ")");
}

// A 303 turns the POST into a GET and drops the body along with its Content-Type; a 307 repeats
// method and body unchanged. Authorization survives both, since the target has the same origin.
TEST_F(HttpClientTest, RedirectsChangeMethodLikeBrowsers) {
  const std::vector<Header> posted_form = {{"Content-Type", "text/plain"}, {"Authorization", "Bearer t"}};

  auto see_other = echo(request(Method::Post, "/see-other", posted_form, "data"));
  EXPECT_EQ(see_other["method"], "GET");
  EXPECT_EQ(see_other["body"], "");
  EXPECT_EQ(header_values(see_other, "Content-Type"), Values{});
  EXPECT_EQ(header_values(see_other, "Authorization"), Values{"Bearer t"});

  auto temporary = echo(request(Method::Post, "/temporary", posted_form, "data"));
  EXPECT_EQ(temporary["method"], "POST");
  EXPECT_EQ(temporary["body"], "data");
  EXPECT_EQ(header_values(temporary, "Authorization"), Values{"Bearer t"});
}

TEST_F(HttpClientTest, ARedirectToAnotherOriginTakesNoBodyOrCredentialsThere) {
  const std::string port = std::to_string(server_->port());
  struct Case {
    Method method;
    std::string path;
    std::vector<Header> headers;
    std::optional<std::string> body;
    bool followed;
  };
  // What decides is what the next request would carry. A 303 sheds the body and may go on, a 307
  // would repeat it and is refused, even for a PUT whose body is present but empty. A credential
  // header stops the redirect whatever the method, and its name is matched in any case, as the
  // lower-case cookie shows.
  const Case cases[] = {
      {Method::Get, "/to-localhost", {}, {}, true},
      {Method::Post, "/see-other-to-localhost", {{"Content-Type", "text/plain"}}, "password", true},  // a GET, no body
      {Method::Post, "/temporary-to-localhost", {{"Content-Type", "text/plain"}}, "password", false},
      {Method::Put, "/temporary-to-localhost", {}, "", false},
      {Method::Get, "/to-localhost", {{"Authorization", "Bearer t"}}, {}, false},
      {Method::Get, "/to-localhost", {{"cookie", "session=1"}}, {}, false},
      {Method::Post, "/see-other-to-localhost", {{"Proxy-Authorization", "Basic eDp5"}}, "password", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + (c.headers.empty() ? "" : " " + c.headers[0].name));
    auto sent = send(request(c.method, c.path, c.headers, c.body));
    if (c.followed) {
      ASSERT_TRUE(sent.ok()) << sent.error().to_string();
      auto arrived = nlohmann::json::parse(sent.value().body);
      EXPECT_EQ(header_values(arrived, "Host"), Values{"localhost:" + port});
      EXPECT_EQ(arrived["body"], "");
    } else {
      ASSERT_FALSE(sent.ok()) << sent.value().body;
      // The error names the URL that answered with the redirect, not the target that was refused.
      EXPECT_EQ(sent.error().to_string(), "error following redirect for url (" + server_->url(c.path) + ")");
    }
  }

  // Asked to, the client refuses to leave the origin at all (same host, port only is followed).
  Request pinned = request(Method::Get, "/to-localhost");
  pinned.same_origin_redirects_only = true;
  auto refused = send(pinned);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().to_string(), "error following redirect for url (" + server_->url("/to-localhost") + ")");
  // The same pinned request now meets a redirect to a relative location, which stays on the origin
  // and is followed.
  pinned.url = server_->url("/temporary");
  EXPECT_TRUE(send(pinned).ok());
}

// The exchange's outcome, or nothing when it has not ended within `bound` (it then goes on
// by itself, holding what it needs).
std::optional<Result<Response, Error>> send_within(std::shared_ptr<HttpClient> client, Request request,
                                                   std::chrono::seconds bound) {
  // Shared between caller and thread, because after a timeout the caller returns while the thread
  // still has a result to store. Detaching, unlike a join, keeps a hung exchange from hanging the
  // test too.
  auto outcome = std::make_shared<std::promise<Result<Response, Error>>>();
  auto ended = outcome->get_future();
  std::thread([client, request, outcome] { outcome->set_value(client->send(request)); }).detach();
  if (ended.wait_for(bound) != std::future_status::ready) return std::nullopt;
  return ended.get();
}

// With a limit of one second below one byte per second, /silent never answers and /late answers
// only after 2.5 seconds, so both must end in an error. The 20 seconds are just a ceiling that
// turns a hang into a failed assertion.
TEST_F(HttpClientTest, AnExchangeWithoutTimeoutStillEndsWhenTheServiceStalls) {
  auto built = build_http_client(StallLimits{.connect_ms = 1000, .below_bytes_per_second = 1, .for_seconds = 1});
  ASSERT_TRUE(built.ok()) << built.error();

  for (const char* path : {"/silent", "/late"}) {
    auto stalled = send_within(built.value(), request(Method::Get, path), std::chrono::seconds(20));
    ASSERT_TRUE(stalled.has_value()) << path << " was still waiting";
    EXPECT_FALSE(stalled->ok()) << path;
  }

  // A timeout of the caller's own replaces the stall limits.
  Request patient = request(Method::Get, "/late");
  // Ten seconds leave room for the 2.5 second answer, which the one-second stall limit would have
  // cut off.
  patient.timeout_ms = 10'000;
  auto late = send_within(built.value(), patient, std::chrono::seconds(20));
  ASSERT_TRUE(late.has_value());
  ASSERT_TRUE(late->ok()) << late->error().to_string();
  EXPECT_EQ(late->value().body, "late");
}

TEST_F(HttpClientTest, ResponseHeadersAreLowerCasedWithEveryValue) {
  auto multi = send(request(Method::Get, "/multi"));
  ASSERT_TRUE(multi.ok());
  EXPECT_EQ(multi.value().reason, "Fine Thanks");
  EXPECT_EQ(multi.value().body, "multi");
  std::vector<Header> ours;
  for (const Header& header : multi.value().headers) {
    // Leaves out the headers node adds by itself, such as Date. The repeated X-Multi must stay two
    // entries in order, and the blanks around v are trimmed.
    if (header.name.starts_with("x-")) ours.push_back(header);
  }
  EXPECT_EQ(ours, (std::vector<Header>{{"x-multi", "a"}, {"x-multi", "b"}, {"x-mixed-case", "v"}}));

  auto not_found = send(request(Method::Get, "/not-found"));
  ASSERT_TRUE(not_found.ok()) << "a 404 is an answer, not an error";
  EXPECT_EQ(not_found.value().status, 404);
  EXPECT_EQ(not_found.value().body, "missing");
  EXPECT_EQ(status_error(not_found.value()).to_string(),
            "HTTP status client error (404 Not Found) for url (" + server_->url("/not-found") + ")");

  auto head = send(request(Method::Head, "/multi"));
  ASSERT_TRUE(head.ok());
  EXPECT_EQ(head.value().body, "");
}

// The wording depends on how far the exchange got. Before the response head arrives, a refused
// connection and a timeout read alike, as a sending error; once the head is in, a timeout or a cut
// connection is a body error.
TEST_F(HttpClientTest, FailuresReadAsTheirKind) {
  Request refused{Method::Get, "http://127.0.0.1:" + std::to_string(closed_port()) + "/x", {}, {}, {}, {}};
  auto refused_sent = send(refused);
  ASSERT_FALSE(refused_sent.ok());
  EXPECT_EQ(refused_sent.error().to_string(), "error sending request for url (" + refused.url + ")");

  Request silent = request(Method::Get, "/silent");
  silent.timeout_ms = 200;
  auto timed_out = send(silent);
  ASSERT_FALSE(timed_out.ok());
  EXPECT_EQ(timed_out.error().to_string(), "error sending request for url (" + silent.url + ")");

  // The head promises 100 bytes but 7 follow, so the timeout strikes while the body is being read.
  Request stalled = request(Method::Get, "/stall-body");
  stalled.timeout_ms = 200;
  auto stalled_sent = send(stalled);
  ASSERT_FALSE(stalled_sent.ok());
  EXPECT_EQ(stalled_sent.error().to_string(), "request or response body error for url (" + stalled.url + ")");

  auto cut = send(request(Method::Get, "/cut-body"));
  ASSERT_FALSE(cut.ok());
  EXPECT_EQ(cut.error().kind, ErrorKind::Body);

  struct BadRequest {
    std::string url;
    std::vector<Header> headers;
    std::string text;
  };
  const std::string echo_url = server_->url("/echo");
  // These must fail before anything is sent. Without a scheme there is no URL to report, so the
  // text ends early; the header cases, a line break in a value and a space in a name, report the
  // URL they were meant for.
  const BadRequest bad[] = {
      {"/no/scheme", {}, "builder error"},
      {"ftp://127.0.0.1/x", {}, "builder error for url (ftp://127.0.0.1/x)"},
      {echo_url, {{"X-Split", "a\r\nInjected: yes"}}, "builder error for url (" + echo_url + ")"},
      {echo_url, {{"X Space", "a"}}, "builder error for url (" + echo_url + ")"},
  };
  for (const BadRequest& b : bad) {
    auto sent = send(Request{Method::Get, b.url, b.headers, {}, {}, {}});
    ASSERT_FALSE(sent.ok()) << b.url;
    EXPECT_EQ(sent.error().to_string(), b.text);
  }
}

TEST_F(HttpClientTest, OneClientServesManyThreadsAtOnce) {
  std::vector<std::thread> threads;
  // Every thread counts in its own element, so no lock is needed, and the counts are read after
  // all joins. Each send follows one redirect, making 8 x 25 x 2 = 400 requests in all.
  std::vector<int> arrived(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 25; ++i) {
        auto sent = send(request(Method::Get, "/hops/1"));
        if (sent.ok() && sent.value().body == "arrived") ++arrived[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(arrived, std::vector<int>(8, 25));
}

// Restores a variable as it was before the test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, since setenv may invalidate the pointer getenv returned. An unset
    // variable leaves old_ empty, and the destructor then unsets it again instead of setting it to
    // an empty value.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Just the pointer is kept, so the name must outlive the object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(HttpClientTest, UpperCaseHttpProxyIsHonouredAndNoProxyBypassesIt) {
  std::string proxy = server_->url("");
  // All six variables are pinned so that the proxy settings of the machine running the test have
  // no say. They must be in place before the client is built.
  ScopedEnv lower("http_proxy", nullptr), upper("HTTP_PROXY", proxy.c_str()), all("all_proxy", nullptr),
      all_upper("ALL_PROXY", nullptr), no_lower("no_proxy", nullptr), no_upper("NO_PROXY", "127.0.0.1");
  auto built = build_http_client();
  ASSERT_TRUE(built.ok());

  // Names under .invalid never resolve, so an answer proves the request went through the proxy. A
  // proxy receives the absolute URL in the request line, a server contacted directly just the
  // path, and the echoed url tells the two apart.
  auto proxied = built.value()->send(Request{Method::Get, "http://service.invalid/echo", {}, {}, {}, {}});
  ASSERT_TRUE(proxied.ok()) << proxied.error().to_string();
  EXPECT_EQ(nlohmann::json::parse(proxied.value().body)["url"], "http://service.invalid/echo");

  auto direct = built.value()->send(Request{Method::Get, server_->url("/echo"), {}, {}, {}, {}});
  ASSERT_TRUE(direct.ok());
  EXPECT_EQ(nlohmann::json::parse(direct.value().body)["url"], "/echo");
}

}  // namespace
}  // namespace vorn::http
