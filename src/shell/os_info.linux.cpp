/*
 * Builds the JSON from constants and from Qt, whose productVersion is the distribution's version,
 * not the kernel's.
 */
#include "shell/os_info.h"

#include <QString>
#include <QSysInfo>

namespace vorn::shell {

nlohmann::json os_values() {
  return {
      {"type", "linux"},
      {"platform", "linux"},
      {"family", "unix"},
      {"arch", QSysInfo::currentCpuArchitecture().toStdString()},
      {"version", QSysInfo::productVersion().toStdString()},
      {"eol", "\n"},
      {"exeExtension", ""},
  };
}

}  // namespace vorn::shell
