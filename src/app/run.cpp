/*
 * Starts the application and stays in it until the process ends. The context is built first, then
 * the environment is read, then the HTTP client and shared state are made, and finally the shell
 * is assembled around a dispatcher that serves the page's calls. Ownership moves along this chain,
 * so several steps must read a value before a later one moves it away. Every way out that the code
 * here takes goes through exit_now, so run() does not return to its caller.
 */
#include "app/run.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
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
#include "app/setup_hook.h"
#include "config/app_context.h"
#include "core/http/http_client.h"
#include "core/runtime/worker_pool.h"
#include "core/state/app_state.h"
#include "core/state/credential_token_store.h"
#include "core/text/utf8.h"
#include "shell/app_user_model_id.h"
#include "shell/command_line.h"
#include "shell/application.h"
#include "shell/facilities/dialog.h"
#include "shell/facilities/opener.h"
#include "shell/facilities/os.h"
#include "shell/facilities/process.h"
#include "shell/facilities/store.h"
#include "shell/facilities/updater.h"
#include "shell/facilities/window_state.h"

namespace vorn {
namespace {

constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;
constexpr std::string_view kSessionAccount = "kratos_session";
constexpr std::string_view kFallbackCredentialService = "vorn";

// Flushes the C streams by hand because _Exit does not; it also skips atexit handlers and static
// destructors, so nothing that relies on them may be left pending.
[[noreturn]] void exit_now(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

[[noreturn]] void fatal_stop(std::string_view message, std::string_view error) {
  // The views need not end in a NUL, so their lengths are passed as precisions.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(message.size()), message.data(),
               static_cast<int>(error.size()), error.data());
  exit_now(101);
}

// build_app_context runs on a thread of its own with an 8 MiB stack, whatever the main
// thread's stack is.
config::AppContext build_context_on_own_thread() {
  // Lives on this function's stack and is shared with the thread without a lock: the thread alone
  // writes it, and it is read only after pthread_join.
  struct Job {
    std::optional<config::AppContext> context;
    std::string failure;
  } job;
  auto body = [](void* arg) -> void* {
    auto* job = static_cast<Job*>(arg);
    // An exception leaving a thread function would terminate the process, so failures are carried
    // back as text.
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
  // The pthread calls return their error number instead of setting errno, so one variable carries
  // the first failure to the message below.
  if (error == 0) error = pthread_create(&thread, &attributes, body, &job);
  pthread_attr_destroy(&attributes);
  if (error != 0)
    fatal_stop("unable to create thread with 8MiB stack",
               std::string(std::strerror(error)) + " (os error " + std::to_string(error) + ")");
  pthread_join(thread, nullptr);

  // An empty context means the build threw, and failure then holds the reason.
  if (!job.context) {
    std::fprintf(stderr, "building the application context failed: %s\n", job.failure.c_str());
    exit_now(101);
  }
  return std::move(*job.context);
}

// True when the UTF-8 text is empty or only white space (bytes that do not decode count
// as text).
bool is_blank(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = utf8_step(text, at);
    if (!step.well_formed || !is_unicode_white_space(step.code_point)) return false;
    at += step.length;
  }
  return true;
}

// The service name under which the session token is stored; a blank identifier gives "vorn", any
// other is used untrimmed. Changing the result makes tokens stored under the old name unreachable.
std::string credential_service(const std::string& identifier) {
  return is_blank(identifier) ? std::string(kFallbackCredentialService) : identifier;
}

// A later start of the program only brings this one's window to the front.
void on_second_instance(AppHandle& app, const std::vector<std::string>&, const std::string&) {
  app.show_main_window();
}

// The engine refuses to start as root with its sandbox on; a normal user keeps it.
void allow_engine_as_root() {
  // A value already set, even "0", is kept. This has to happen before the engine initialises,
  // which is why run() calls it ahead of build().
  if (::geteuid() == 0 && std::getenv("QTWEBENGINE_DISABLE_SANDBOX") == nullptr)
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
}

}  // namespace

void run() {
  config::AppContext context = build_context_on_own_thread();

  // Answered before anything of the desktop starts: it works without a display.
  const auto arguments = shell::process_arguments();
  // The search skips the first argument, the program's own name.
  if (std::find(arguments.begin() + 1, arguments.end(), "--version") != arguments.end()) {
    std::printf("%s %s\n", context.product_name.c_str(), context.version.c_str());
    exit_now(0);
  }

  // A failure here is only logged, and start-up goes on.
  if (auto named = shell::set_app_user_model_id(context.identifier); !named)
    std::fprintf(stderr, "[notifications] SetCurrentProcessExplicitAppUserModelID failed: %s\n", named.error().c_str());

  // Done before the worker pool exists, because loading may call setenv, which must not run while
  // other threads read the environment.
  EnvConfig env = load_env_config();

  auto http = http::build_http_client();
  if (!http) fatal_stop("failed to build HTTP client", http.error());

  // Must precede the creation of the state, which moves api_url out of env.
  const shell::ServiceAddresses services{env.api_url, env.realtime_url, env.object_store_url, env.media_url};
  auto store = std::make_shared<CredentialTokenStore>(credential_service(context.identifier), std::string(kSessionAccount));
  auto state = std::shared_ptr<AppState>(
      new AppState{std::move(env.api_url), std::move(env.auth_url), std::move(http.value()), TokenCache(store)});

  // Facilities in their fixed order; the window, event and app facilities are part of
  // the shell itself.
  shell::ApplicationBuilder builder;
  // The updater is given the HTTP client held by the state, so the state has to exist before this
  // chain.
  builder.facility(shell::add_opener_facility)
      .facility(shell::add_os_facility)
      .facility(shell::add_store_facility)
      .single_instance(on_second_instance)
      .facility(shell::updater_facility(state->http))
      .facility(shell::add_dialog_facility)
      .facility(shell::add_process_facility)
      .facility(shell::add_window_state_facility)
      .services(services);

  // The dispatcher shares ownership of the state, the app handle and the pool, and the handler
  // below keeps the dispatcher itself alive.
  auto dispatcher = std::make_shared<Dispatcher>(state, builder.handle(), std::make_shared<WorkerPool>());
  builder.invoke_handler([dispatcher](CommandCall call) { return dispatcher->dispatch_invoke(std::move(call)); });
  // The icon is captured now because build() below takes the context by move.
  builder.setup([icon = context.default_window_icon](AppHandle& app) { return setup_hook(app, icon); });

  allow_engine_as_root();
  auto app = builder.build(std::move(context));
  if (!app) fatal_stop("error while running backend application", app.error());

  // Blocks for the life of the event loop. A failure is reported as a setup error; otherwise the
  // loop's exit code becomes that of the process.
  auto exit_code = app.value()->run();
  if (!exit_code) fatal_stop("Failed to setup app", exit_code.error());
  exit_now(exit_code.value());
}

}  // namespace vorn
