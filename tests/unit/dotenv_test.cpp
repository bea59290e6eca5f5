/*
 * Checks how a .env file and the process environment together give the two service URLs. Each case
 * clears the variables, sets the process value if there is one, writes its files, loads from a
 * start folder and then reads the configuration. The environment is shared by the whole process,
 * so SavedUrlVariables wraps each case and puts the old values back. A variable that is set
 * nowhere gives the built-in default.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/dotenv.h"
#include "app/env_config.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// Restores API_URL and AUTH_URL as they were before the test.
class SavedUrlVariables {
 public:
  // Clearing the variables matters as much as saving them: a value already set in the developer's
  // shell would win over the files under test.
  SavedUrlVariables() {
    for (const char* name : {"API_URL", "AUTH_URL"}) {
      const char* value = std::getenv(name);
      // The text is copied at once, because the pointer from getenv may become invalid when the
      // environment changes. An unset variable is stored as nullopt, which keeps it apart from one
      // set to an empty string.
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name);
    }
  }
  ~SavedUrlVariables() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct DotenvFile {
  std::string dir;  // relative to the scratch root
  std::string content;
};

struct Case {
  std::string name;
  std::vector<DotenvFile> files;
  std::string start;  // where loading starts, relative to the scratch root
  // With nullopt the variable stays unset, so the file or the default decides.
  std::optional<std::string> api_url_in_process;
  std::string api_url;
  std::string auth_url;
};

TEST(Dotenv, LoadsTheNearestFileWithoutOverridingTheProcess) {
  const std::string api_default = "https://api.vorn.example";
  const std::string auth_default = "https://auth.vorn.example";
  // In the unclosed quote case the bad line comes first, so the good API_URL line after it is not
  // loaded and both defaults remain. In the quotes case a "#" inside double quotes belongs to the
  // value while one after the closing quote starts a comment, single quotes keep the backslash and
  // the n as two characters, and CRLF line ends are accepted.
  const std::vector<Case> cases = {
      {"no file anywhere", {}, "a/b", std::nullopt, api_default, auth_default},
      {"file in a parent directory",
       {{"a", "API_URL=http://127.0.0.1:4455\n"}},
       "a/b/c",
       std::nullopt,
       "http://127.0.0.1:4455",
       auth_default},
      {"the nearest file wins over one further up",
       {{"", "API_URL=http://far\n"}, {"a", "API_URL=http://near\n"}},
       "a/b",
       std::nullopt,
       "http://near",
       auth_default},
      {"process environment wins", {{"", "API_URL=http://file\n"}}, "", "http://process", "http://process",
       auth_default},
      {"trailing slash kept", {{"", "API_URL=http://h/\n"}}, "", std::nullopt, "http://h/", auth_default},
      {"empty value stays empty", {{"", "AUTH_URL=\n"}}, "", std::nullopt, api_default, ""},
      {"malformed line stops loading, lines before stay",
       {{"", "API_URL=http://before\nthis is not an assignment\nAUTH_URL=http://after\n"}},
       "",
       std::nullopt,
       "http://before",
       auth_default},
      {"unclosed quote is malformed",
       {{"", "AUTH_URL=\"http://open\nAPI_URL=http://after\n"}},
       "",
       std::nullopt,
       api_default,
       auth_default},
      {"comments, export, quotes",
       {{"", "# services\r\n\r\nexport API_URL=\"http://q/#frag\" # local\r\nAUTH_URL='http://lit\\n' \r\n"}},
       "",
       std::nullopt,
       "http://q/#frag",
       "http://lit\\n"},
      {"bare value ends at a comment", {{"", "API_URL=http://h:1  # the api\n"}}, "", std::nullopt, "http://h:1",
       auth_default},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Destroyed at the end of each round, so values loaded from one case's file do not count as
    // process values in the next.
    SavedUrlVariables saved;
    if (c.api_url_in_process) setenv("API_URL", c.api_url_in_process->c_str(), 1);
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("vorn-dotenv-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // This also makes the folders for the files below, because each file's dir is the start folder
    // or one of its parents: start "a/b/c" creates "a". An ofstream would not create a missing
    // folder and the file would be silently absent.
    fs::create_directories(root / c.start);
    for (const DotenvFile& file : c.files) std::ofstream(root / file.dir / ".env") << file.content;

    load_dotenv_from(root / c.start);
    EnvConfig config = read_env_config();
    EXPECT_EQ(config.api_url, c.api_url);
    EXPECT_EQ(config.auth_url, c.auth_url);
    fs::remove_all(root);
  }
}

TEST(EnvConfig, ValueThatIsNotUtf8GivesTheDefault) {
  SavedUrlVariables saved;
  // The byte 0xff cannot occur in UTF-8, so this value is dropped for the default, while the valid
  // AUTH_URL beside it is kept: each variable is judged by itself.
  setenv("API_URL", "http://h/\xff", 1);
  setenv("AUTH_URL", "http://\xd0\xb0\xd1\x83\xd1\x82", 1);  // Cyrillic host: valid UTF-8
  EnvConfig config = read_env_config();
  EXPECT_EQ(config.api_url, "https://api.vorn.example");
  EXPECT_EQ(config.auth_url, "http://\xd0\xb0\xd1\x83\xd1\x82");
}

}  // namespace
}  // namespace vorn
