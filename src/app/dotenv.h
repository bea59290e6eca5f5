#pragma once

#include <filesystem>

namespace vorn {

// Loads the first file named ".env" found in `start` or in its nearest parent directory
// that has one. Each NAME=value it defines is set unless the process environment already
// holds NAME. Lines: blank, "# comment", "NAME=value", "export NAME=value"; values bare
// (a " #" starts a comment), 'single-quoted' (literal) or "double-quoted" (escapes: \n,
// \r, \t, \\, \", \', \$). The first malformed line ends loading; the lines before it stay
// applied. A missing or unreadable file changes nothing. Nothing is reported.
// Start-up only: it writes the process environment.
void load_dotenv_from(const std::filesystem::path& start);

// load_dotenv_from the working directory.
void load_dotenv();

}  // namespace vorn
