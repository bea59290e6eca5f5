/*
 * Chooses between two static text sets by exact match, so "en-US" yields Russian.
 */
#include "app/native_texts.h"

namespace vorn {

const NativeTexts& native_texts(std::string_view language) {
  static const NativeTexts kRussian{"Открыть Vorn", "Настройки", "Выход"};
  static const NativeTexts kEnglish{"Open Vorn", "Settings", "Quit"};
  return language == "en" ? kEnglish : kRussian;
}

}  // namespace vorn
