/*
 * Reads the system's values once at registration and binds one to each command, so those calls
 * give a fixed answer; the locale alone is looked up at each call.
 */
#include "shell/facilities/os.h"

#include <QLocale>

#include "shell/facilities/facility_call.h"
#include "shell/facilities/facility_host.h"
#include "shell/facility_router.h"
#include "shell/os_info.h"

namespace vorn::shell {

void add_os_facility(FacilityHost& host) {
  const nlohmann::json values = os_values();
  const std::pair<const char*, const char*> commands[] = {
      {"os_type", "type"}, {"platform", "platform"}, {"family", "family"},
      {"arch", "arch"},    {"version", "version"},   {"exe_extension", "exeExtension"},
  };
  // `at` throws on a missing key, so a key that os_values() lacks shows up at registration and not
  // in a later call.
  for (auto [command, key] : commands) {
    host.router.add(std::string("plugin:os|") + command,
                    [value = values.at(key)](CommandCall call) { facility::reply(call, value); });
  }
  host.router.add("plugin:os|locale", [](CommandCall call) {
    facility::reply(call, QLocale::system().bcp47Name().toStdString());
  });
}

}  // namespace vorn::shell
