#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_handle.h"
#include "app/command_call.h"
#include "config/app_context.h"
#include "core/result.h"
#include "shell/facilities/facility_host.h"
#include "shell/service_addresses.h"

namespace vorn::shell {

// Handlers start-up installs; the shell calls each of them on the main thread.
// The app's own commands: false when the name is not one of them.
using InvokeHandler = std::function<bool(CommandCall call)>;
// Runs once the window "main" exists; an error ends the process.
using SetupHook = std::function<Status<>(AppHandle& app)>;
// A later start of the program, with its arguments and working directory.
using SecondInstanceHandler =
    std::function<void(AppHandle& app, const std::vector<std::string>& args, const std::string& cwd)>;

class Application {
 public:
  virtual ~Application() = default;
  // Main thread. When the event loop is ready, creates the window "main", loads the
  // front end and runs the set-up hook; then runs the loop. Gives the loop's exit code,
  // or the error that stopped the set-up. A second instance returns 0 at once.
  virtual Result<int> run() = 0;
};

struct BuilderParts;

// Collects what start-up wires into the desktop layer, then builds the application.
// Main thread only.
class ApplicationBuilder {
 public:
  ApplicationBuilder();
  ~ApplicationBuilder();

  // The running application's handle; usable at once, inert until the window exists.
  std::shared_ptr<AppHandle> handle() const;

  ApplicationBuilder& single_instance(SecondInstanceHandler on_second_instance);
  ApplicationBuilder& invoke_handler(InvokeHandler handler);
  ApplicationBuilder& setup(SetupHook hook);
  // Facilities are set up in the order they are added, once the window "main" exists.
  ApplicationBuilder& facility(Facility facility);
  // The services the page may reach; it learns their addresses through the bridge.
  ApplicationBuilder& services(ServiceAddresses services);

  // Creates the Qt application. With single instance on and another instance running,
  // that one is told of this start and the application returned runs as a second one.
  Result<std::unique_ptr<Application>> build(config::AppContext context);

 private:
  std::unique_ptr<BuilderParts> parts_;
};

}  // namespace vorn::shell
