/*
 * Turns the stored language into the process's default locale and derives the Accept-Language
 * value from that default. apply_interface_locale must therefore run before accept_language.
 */
#include "shell/interface_locale.h"

#include <QLocale>

#include "shell/facilities/app_data_folder.h"
#include "shell/facilities/json_file.h"

namespace vorn::shell {

QString stored_interface_language() {
  const auto record = read_json_object_file(app_data_folder() + "/" + kLocaleStoreFile);
  // Only the exact string "en" selects English; an unreadable file, a missing key or another value
  // falls through to Russian.
  if (record && record.value().value("language", nlohmann::json()) == "en") return QStringLiteral("en");
  return QStringLiteral("ru");
}

void apply_interface_locale(const QString& language) {
  QLocale::setDefault(QLocale(language == QStringLiteral("en") ? QLocale::English : QLocale::Russian,
                              language == QStringLiteral("en") ? QLocale::UnitedStates : QLocale::Russia));
}

QString accept_language() {
  return QLocale().language() == QLocale::English ? QStringLiteral("en-US,en;q=0.9,ru;q=0.8")
                                                   : QStringLiteral("ru-RU,ru;q=0.9,en;q=0.8");
}

}  // namespace vorn::shell
