#include "shell/facilities/process.h"

#include <unistd.h>

#include <memory>
#include <vector>

#include "core/update/atomic_file.h"
#include "shell/facilities/facility_call.h"
#include "shell/facilities/facility_host.h"
#include "shell/facility_router.h"

namespace vorn::shell {

void add_process_facility(FacilityHost& host) {
  ProcessControl& process = host.process;
  host.router.add("plugin:process|exit", [&process](CommandCall call) {
    const int code = call.args.contains("code") ? facility::argument<int>(call, "code").value_or(-1) : 0;
    if (code < 0 || code > 255) return facility::refuse_argument(call, "code");
    facility::reply(call);
    process.exit(code);
  });
  // Taken now: once an update has replaced the file, /proc/self/exe names a deleted one.
  auto executable = update::running_executable_path();
  // The restarting call is held unanswered until the process image is replaced: an
  // answer would tell the page that the restart did not happen.
  auto restarting = std::make_shared<std::vector<CommandCall>>();
  host.router.add("plugin:process|restart", [&process, executable, restarting](CommandCall call) {
    if (!executable) return facility::refuse(call, "cannot restart: " + executable.error());
    if (::access(executable.value().c_str(), X_OK) != 0)
      return facility::refuse(call, "cannot restart: " + executable.value() + " is not an executable file");
    restarting->push_back(std::move(call));
    process.restart(executable.value());
  });
}

}  // namespace vorn::shell
