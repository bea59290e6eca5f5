/*
 * Rebuilds the argument list from the kernel's NUL-separated record of this process.
 */
#include "shell/command_line.h"

#include <fstream>
#include <iterator>

namespace vorn::shell {

std::vector<std::string> process_arguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\0', start);
    // "a\0\0b\0" gives "a", "" and "b"; without a final NUL, the oversized count makes substr stop
    // at the text's end.
    args.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (args.empty()) args.emplace_back("vorn");
  return args;
}

}  // namespace vorn::shell
