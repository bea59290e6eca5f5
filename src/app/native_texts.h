#pragma once

#include <string>
#include <string_view>

namespace vorn {

// The texts the desktop shows outside the page (tray menu, a notification's own action), in
// the interface language the page records: "en" for English, anything else Russian, the
// interface's first language.
struct NativeTexts {
  std::string open_app;
  std::string settings;
  std::string quit;
};

const NativeTexts& native_texts(std::string_view language);

}  // namespace vorn
