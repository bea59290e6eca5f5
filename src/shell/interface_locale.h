#pragma once

#include <QString>

namespace vorn::shell {

// The web engine speaks the interface's language: its locale (date and number fields,
// navigator.language) and the Accept-Language of its requests. The page records the
// language it switches to in the store file "locale.json" ({"language": "ru" | "en"});
// the engine takes its locale once, when it starts, so a change applies from the next
// start. Without a readable record the interface's first language, Russian, applies.
inline constexpr const char* kLocaleStoreFile = "locale.json";

// "ru" or "en", from the record in the app's data folder.
QString stored_interface_language();

// Makes `language` the process's default locale. Call before the web engine starts.
void apply_interface_locale(const QString& language);

// The Accept-Language value for the default locale's language: it first, then the other.
QString accept_language();

}  // namespace vorn::shell
