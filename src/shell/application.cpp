#include "shell/application.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThreadPool>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "core/runtime/web_engine_flags.h"
#include "core/update/atomic_file.h"
#include "shell/app_origin.h"
#include "shell/asset_scheme.h"
#include "shell/bridge.h"
#include "shell/bridge_protocol.h"
#include "shell/bridge_script.h"
#include "shell/command_line.h"
#include "shell/dev_tools.h"
#include "shell/facilities/app.h"
#include "shell/facilities/app_data_folder.h"
#include "shell/facilities/event.h"
#include "shell/facilities/resources.h"
#include "shell/facilities/window.h"
#include "shell/feature_permissions.h"
#include "shell/heap_release.h"
#include "shell/facility_router.h"
#include "shell/interface_locale.h"
#include "shell/main_window.h"
#include "shell/notification_presenter.h"
#include "shell/notifier.h"
#include "shell/orderly_quit.h"
#include "shell/quit_signals.h"
#include "shell/renderer_recovery.h"
#include "shell/request_filter.h"
#include "shell/shell_app_handle.h"
#include "shell/single_instance.h"
#include "shell/tray_icons.h"
#include "shell/web_page.h"

namespace vorn::shell {

struct BuilderParts {
  std::shared_ptr<ShellAppHandle> handle = std::make_shared<ShellAppHandle>();
  std::optional<SecondInstanceHandler> on_second_instance;
  InvokeHandler invoke;
  SetupHook setup;
  std::vector<Facility> facilities;
  ServiceAddresses services;
};

namespace {

// The engine derives its storage and cache folders from the application name, which is the
// product's name people see; they stay under the identifier, with the rest of the app's data.
// A named profile writes its preferences as soon as it exists and Qt 6.4 takes no folder
// before that, so it is made while the application goes by its identifier.
std::unique_ptr<QWebEngineProfile> web_profile(const std::string& identifier) {
  const QString shown_name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(QString::fromStdString(identifier));
  auto profile = std::make_unique<QWebEngineProfile>(QStringLiteral("default"));
  QCoreApplication::setApplicationName(shown_name);
  const QString engine_folder = QStringLiteral("/QtWebEngine/") + profile->storageName();
  profile->setPersistentStoragePath(QString::fromStdString(app_data_folder()) + engine_folder);
  profile->setCachePath(QString::fromStdString(app_cache_folder()) + engine_folder);
  return profile;
}

// The window "main" with its page, profile and bridge. Members are destroyed in reverse
// order: the window and the page go before the profile, as the engine requires.
class MainShell {
 public:
  MainShell(const config::AppContext& context, const config::WindowConfig& config, InvokeHandler invoke,
            ShellAppHandle& handle, const std::vector<Facility>& facilities, const ServiceAddresses& services,
            ProcessControl& process)
      : assets_(context.assets, nullptr),
        requests_(services, nullptr),
        notifier_(QString::fromStdString(context.product_name), QString::fromStdString(context.identifier), nullptr),
        profile_(web_profile(context.identifier)),
        channel_(std::make_unique<QWebChannel>()),
        page_(std::make_unique<WebPage>(profile_.get(), nullptr)),
        facilities_(std::make_unique<FacilityRouter>(context.permissions, config.label)),
        bridge_(std::make_unique<Bridge>(*page_, std::move(invoke), *facilities_, nullptr)),
        window_(std::make_unique<MainWindow>(config, context.default_window_icon, page_.get())),
        quit_([bridge = bridge_.get()](const std::string& name, const nlohmann::json& payload) {
          bridge->emit_event(name, payload);
        }, nullptr) {
    profile_->installUrlSchemeHandler(kAppScheme.toUtf8(), &assets_);
    profile_->setUrlRequestInterceptor(&requests_);
    profile_->setHttpAcceptLanguage(accept_language());
    // Remote voices must play without a click first.
    profile_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);

    // Owned by the window, which goes before the page.
    if (config.devtools) new DevTools(*window_, *page_);
    page_->scripts().insert(bridge_script(services));
    channel_->registerObject(QString::fromUtf8(protocol::kBridgeObject), bridge_.get());
    page_->setWebChannel(channel_.get());
    handle.attach({window_.get(), bridge_.get(), &trays_, &notifier_, &quit_, &process});
    new FeaturePermissions(*page_);
    presenter_ = std::make_unique<NotificationPresenter>(*profile_, notifier_);
    FacilityHost host{*facilities_, context, *window_, *page_, resources_, process,
                      [handle = handle.shared_from_this()](const std::string& name, const nlohmann::json& payload) {
                        handle->emit_event(name, payload);
                      },
                      [&handle](const std::string& language) { handle.interface_language_recorded(language); }};
    add_window_facility(host);
    add_event_facility(host);
    add_app_facility(host);
    add_resources_facility(*facilities_, resources_);
    for (const Facility& facility : facilities) facility(host);
    const QUrl start = app_url(QString::fromStdString(config.url));
    new RendererRecovery(*page_, start, *window_);
    // Off the main thread: a release takes up to some 15 ms, locking one heap at a time.
    const auto release_heap = [] { QThreadPool::globalInstance()->start(&release_free_heap); };
    QObject::connect(page_.get(), &QWebEnginePage::loadFinished, release_heap);
    heap_release_.callOnTimeout(release_heap);
    heap_release_.start(std::chrono::seconds(10));
    page_->load(start);
  }

 OrderlyQuit& quit() { return quit_; }

 private:
  AssetSchemeHandler assets_;
  RequestFilter requests_;
  Notifier notifier_;
  TrayIcons trays_{nullptr};
  std::unique_ptr<QWebEngineProfile> profile_;
  std::unique_ptr<QWebChannel> channel_;
  std::unique_ptr<WebPage> page_;
  Resources resources_;
  std::unique_ptr<FacilityRouter> facilities_;
  std::unique_ptr<Bridge> bridge_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<NotificationPresenter> presenter_;
  OrderlyQuit quit_;
  QTimer heap_release_;
};

class QtApplication final : public Application, public ProcessControl {
 public:
  QtApplication(config::AppContext context, BuilderParts parts)
      : context_(std::move(context)), parts_(std::move(parts)), arguments_(process_arguments()) {
    const char* engine_variable = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    WebEngineFlags engine = web_engine_flags(engine_variable ? std::optional<std::string>(engine_variable) : std::nullopt, arguments_);
    if (engine.environment) ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", engine.environment->c_str(), 1);
    engine_arguments_ = std::move(engine.arguments);
    for (std::string& argument : arguments_) argv_.push_back(argument.data());
    for (std::string& argument : engine_arguments_) argv_.push_back(argument.data());
    argc_ = static_cast<int>(argv_.size());
    argv_.push_back(nullptr);
    // The window's scene is drawn by the processor, with the engine's software compositor: a
    // chat window changes a little at a time, and a GL context (a software one without a GPU)
    // cost the shell some 60 MiB and a sixth of a core through a call's speaking marks.
    // QT_QUICK_BACKEND still chooses.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qt_ = std::make_unique<QApplication>(argc_, argv_.data());
  }

  // With single instance on: listen for later starts, or tell the running instance and
  // become a second one.
  void claim_instance() {
    if (!parts_.on_second_instance) return;
    instance_ = std::make_unique<SingleInstance>(
        context_.identifier,
        [handle = parts_.handle, on_second = *parts_.on_second_instance](const std::vector<std::string>& args,
                                                                         const std::string& cwd) {
          on_second(*handle, args, cwd);
        },
        nullptr);
    second_ = !instance_->claim(arguments_, QDir::currentPath().toStdString());
  }

  Result<int> run() override {
    if (second_) return 0;
    // This instance alone writes the data folder: a save cut short by a crash left its file.
    update::remove_leftover_temporary_files(app_data_folder());
    // A logout, `kill` or Ctrl+C, and the last window closing, end the application as the
    // tray's quit does.
    QuitSignals termination([this] { exit(0); }, nullptr);
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qt_.get(), &QGuiApplication::lastWindowClosed, [this] { exit(0); });
    std::optional<std::string> failure;
    QTimer::singleShot(0, qt_.get(), [this, &failure] {
      auto started = start();
      if (!started) {
        failure = std::move(started.error());
        QCoreApplication::exit(1);
      }
    });
    const int code = QApplication::exec();
    shell_.reset();
    if (failure) return Result<int>::failure(std::move(*failure));
    if (restart_with_) return restart_now();
    return code;
  }

  void exit(int code) override {
    leave_orderly([code] { QCoreApplication::exit(code); });
  }

  void restart(const std::string& executable) override {
    leave_orderly([this, executable] {
      restart_with_ = executable;
      QCoreApplication::exit(0);
    });
  }

 private:
  // Before the window exists there is no page to wait for.
  void leave_orderly(std::function<void()> finish) {
    if (shell_) shell_->quit().request(std::move(finish));
    else finish();
  }

  Status<> start() {
    auto config = std::find_if(context_.windows.begin(), context_.windows.end(),
                               [](const config::WindowConfig& w) { return w.label == "main"; });
    if (config == context_.windows.end()) return Status<>::failure("the window \"main\" is not configured");
    shell_ = std::make_unique<MainShell>(context_, *config, parts_.invoke, *parts_.handle, parts_.facilities,
                                         parts_.services, *this);
    if (parts_.setup) {
      if (auto done = parts_.setup(*parts_.handle); !done)
        return Status<>::failure("error encountered during setup hook: " + done.error());
    }
    return success();
  }

  // The new image starts as a first instance: the key is let go before. Qt may have
  // taken its own options out of argv_, so the arguments are the ones the process got.
  int restart_now() {
    instance_.reset();
    std::vector<char*> argv;
    for (std::string& argument : arguments_) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    ::execv(restart_with_->c_str(), argv.data());
    std::fprintf(stderr, "restarting %s failed: %s\n", restart_with_->c_str(), std::strerror(errno));
    return 1;
  }

  config::AppContext context_;
  BuilderParts parts_;
  std::vector<std::string> arguments_;
  // Only the engine sees these: a restart or a second instance gets the process's own.
  std::vector<std::string> engine_arguments_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<SingleInstance> instance_;
  std::unique_ptr<MainShell> shell_;
  bool second_ = false;
  std::optional<std::string> restart_with_;
};

}  // namespace

ApplicationBuilder::ApplicationBuilder() : parts_(std::make_unique<BuilderParts>()) {}
ApplicationBuilder::~ApplicationBuilder() = default;

std::shared_ptr<AppHandle> ApplicationBuilder::handle() const { return parts_->handle; }

ApplicationBuilder& ApplicationBuilder::single_instance(SecondInstanceHandler on_second_instance) {
  parts_->on_second_instance = std::move(on_second_instance);
  return *this;
}

ApplicationBuilder& ApplicationBuilder::invoke_handler(InvokeHandler handler) {
  parts_->invoke = std::move(handler);
  return *this;
}

ApplicationBuilder& ApplicationBuilder::setup(SetupHook hook) {
  parts_->setup = std::move(hook);
  return *this;
}

ApplicationBuilder& ApplicationBuilder::facility(Facility facility) {
  parts_->facilities.push_back(std::move(facility));
  return *this;
}

ApplicationBuilder& ApplicationBuilder::services(ServiceAddresses services) {
  parts_->services = std::move(services);
  return *this;
}

Result<std::unique_ptr<Application>> ApplicationBuilder::build(config::AppContext context) {
  if (!parts_->invoke) return Result<std::unique_ptr<Application>>::failure("no command handler installed");
  register_app_scheme();
  name_app_folders(context.identifier);
  // Desktop surfaces (the tray item's title, the window class) show the application name.
  QCoreApplication::setApplicationName(QString::fromStdString(context.display_name));
  QCoreApplication::setApplicationVersion(QString::fromStdString(context.version));
  parts_->handle->resolve_local_data_dir();
  // The engine takes its locale when it starts.
  apply_interface_locale(stored_interface_language());
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  auto app = std::make_unique<QtApplication>(std::move(context), *parts_);
  app->claim_instance();
  return std::unique_ptr<Application>(std::move(app));
}

}  // namespace vorn::shell
