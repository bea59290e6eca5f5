#include "app/run.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/dispatcher.h"
#include "app/env_config.h"
#include "config/app_context.h"
#include "core/http/http_client.h"
#include "core/runtime/worker_pool.h"
#include "core/state/app_state.h"
#include "core/state/credential_token_store.h"
#include "shell/app_user_model_id.h"
#include "shell/application.h"

namespace vorn {
namespace {

constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;
constexpr std::string_view kSessionAccount = "kratos_session";
constexpr std::string_view kFallbackCredentialService = "vorn";

[[noreturn]] void exit_now(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

[[noreturn]] void fatal_stop(std::string_view message, std::string_view error) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(message.size()), message.data(),
               static_cast<int>(error.size()), error.data());
  exit_now(101);
}

// build_app_context runs on a thread of its own with an 8 MiB stack, whatever the main
// thread's stack is.
config::AppContext build_context_on_own_thread() {
  struct Job {
    std::optional<config::AppContext> context;
    std::string failure;
  } job;
  auto body = [](void* arg) -> void* {
    auto* job = static_cast<Job*>(arg);
    try {
      job->context = config::build_app_context();
    } catch (const std::exception& error) {
      job->failure = error.what();
    } catch (...) {
      job->failure = "unknown error";
    }
    return nullptr;
  };

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  int error = pthread_attr_setstacksize(&attributes, kContextStackBytes);
  pthread_t thread;
  if (error == 0) error = pthread_create(&thread, &attributes, body, &job);
  pthread_attr_destroy(&attributes);
  if (error != 0)
    fatal_stop("unable to create thread with 8MiB stack",
               std::string(std::strerror(error)) + " (os error " + std::to_string(error) + ")");
  pthread_join(thread, nullptr);

  if (!job.context) {
    std::fprintf(stderr, "building the application context failed: %s\n", job.failure.c_str());
    exit_now(101);
  }
  return std::move(*job.context);
}

bool is_unicode_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// True when the UTF-8 text is empty or only white space (bytes that do not decode count
// as text).
bool is_blank(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!is_unicode_white_space(c)) return false;
    i += length;
  }
  return true;
}

std::string credential_service(const std::string& identifier) {
  return is_blank(identifier) ? std::string(kFallbackCredentialService) : identifier;
}

// A later start of the program only brings this one's window to the front.
void on_second_instance(AppHandle& app, const std::vector<std::string>&, const std::string&) {
  app.show_main_window();
}

// The engine refuses to start as root with its sandbox on; a normal user keeps it.
void allow_engine_as_root() {
  if (::geteuid() == 0 && std::getenv("QTWEBENGINE_DISABLE_SANDBOX") == nullptr)
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
}

}  // namespace

void run() {
  config::AppContext context = build_context_on_own_thread();

  if (auto named = shell::set_app_user_model_id(context.identifier); !named)
    std::fprintf(stderr, "[notifications] SetCurrentProcessExplicitAppUserModelID failed: %s\n", named.error().c_str());

  EnvConfig env = load_env_config();

  auto http = http::build_http_client();
  if (!http) fatal_stop("failed to build HTTP client", http.error());

  auto store = std::make_shared<CredentialTokenStore>(credential_service(context.identifier), std::string(kSessionAccount));
  auto state = std::shared_ptr<AppState>(
      new AppState{std::move(env.api_url), std::move(env.auth_url), std::move(http.value()), TokenCache(store)});

  // Facilities in their fixed order: opener, OS information, key-value store, single
  // instance, updater, dialogs, process control, window state. The window facility is
  // part of the shell itself.
  shell::ApplicationBuilder builder;
  builder.single_instance(on_second_instance);

  auto dispatcher = std::make_shared<Dispatcher>(state, builder.handle(), std::make_shared<WorkerPool>());
  builder.invoke_handler([dispatcher](CommandCall call) { return dispatcher->dispatch_invoke(std::move(call)); });

  allow_engine_as_root();
  auto app = builder.build(std::move(context));
  if (!app) fatal_stop("error while running backend application", app.error());

  auto exit_code = app.value()->run();
  if (!exit_code) fatal_stop("Failed to setup app", exit_code.error());
  exit_now(exit_code.value());
}

}  // namespace vorn
