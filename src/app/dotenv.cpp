/*
 * Finds a ".env" file by climbing from a start directory and applies it line by line to the
 * process environment. Each line is classified by parse_line, which leaves quoting and comments to
 * read_value; only complete assignments reach set_unless_present. Since lines are applied as they
 * are read, a malformed one stops the rest without undoing earlier ones. File system calls use
 * error codes, so their failures end the search or the load quietly.
 */
#include "app/dotenv.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/text/utf8.h"

namespace vorn {

namespace {

namespace fs = std::filesystem;

// Filled by parse_line; both fields are meaningful only when it returns Assign.
struct Assignment {
  std::string name;
  std::string value;
};

// A line is skipped (nothing to set), an assignment, or malformed.
enum class LineKind { Skip, Assign, Malformed };

bool is_blank(char c) { return c == ' ' || c == '\t'; }

void skip_blanks(std::string_view& text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
}

// Digits and dots are accepted after the first character only: "A.1" is a name, "1A" is not.
bool is_name_char(char c, bool first) {
  bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  return first ? letter : letter || (c >= '0' && c <= '9') || c == '.';
}

// After a closing quote only blanks and a comment may follow.
bool only_comment_left(std::string_view rest) {
  skip_blanks(rest);
  return rest.empty() || rest.front() == '#';
}

// Expects text to start just after the opening quote and, on success, leaves it just after the
// closing one, so the caller can check the remainder. For `a\"b" # x` it returns `a"b` and leaves
// ` # x`.
std::optional<std::string> read_double_quoted(std::string_view& text) {
  std::string value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      text.remove_prefix(i + 1);
      return value;
    }
    if (c != '\\') {
      value += c;
      continue;
    }
    // Steps onto the escaped character; a backslash that ends the line has none and makes the
    // value malformed.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case 'n': value += '\n'; break;
      case 'r': value += '\r'; break;
      case 't': value += '\t'; break;
      case '\\': case '"': case '\'': case '$': value += text[i]; break;
      default: return std::nullopt;
    }
  }
  return std::nullopt;  // no closing quote
}

std::optional<std::string> read_value(std::string_view text) {
  if (!text.empty() && text.front() == '\'') {
    auto close = text.find('\'', 1);
    // For `'a b' # c` close is 4, so the value is the 3 characters from index 1. Without the check
    // on the remainder, `'a'b` would silently lose its b.
    if (close == std::string_view::npos || !only_comment_left(text.substr(close + 1))) return std::nullopt;
    return std::string(text.substr(1, close - 1));
  }
  if (!text.empty() && text.front() == '"') {
    text.remove_prefix(1);
    auto value = read_double_quoted(text);
    if (!value || !only_comment_left(text)) return std::nullopt;
    return value;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A # counts as a comment only at the start or after a blank: `a#b` stays whole, while `a #b`
    // becomes `a` once the trailing blank is trimmed.
    if (text[i] == '#' && (i == 0 || is_blank(text[i - 1]))) {
      text = text.substr(0, i);
      break;
    }
  }
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

LineKind parse_line(std::string_view line, Assignment& out) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A NUL would cut the value short when setenv reads it as a C string, so the whole line is
  // refused.
  if (!is_valid_utf8(line) || line.find('\0') != std::string_view::npos) return LineKind::Malformed;
  skip_blanks(line);
  if (line.empty() || line.front() == '#') return LineKind::Skip;
  // The blank after "export" is required, so `export=1` still defines a variable named export.
  if (line.starts_with("export") && line.size() > 6 && is_blank(line[6])) {
    line.remove_prefix(6);
    skip_blanks(line);
  }
  std::size_t name_end = 0;
  while (name_end < line.size() && is_name_char(line[name_end], name_end == 0)) ++name_end;
  if (name_end == 0) return LineKind::Malformed;
  out.name = std::string(line.substr(0, name_end));
  line.remove_prefix(name_end);
  skip_blanks(line);
  if (line.empty() || line.front() != '=') return LineKind::Malformed;
  line.remove_prefix(1);
  skip_blanks(line);
  auto value = read_value(line);
  if (!value) return LineKind::Malformed;
  out.value = std::move(*value);
  return LineKind::Assign;
}

std::optional<fs::path> find_dotenv(fs::path dir) {
  std::error_code error;
  for (;;) {
    fs::path candidate = dir / ".env";
    // An error, such as an unreadable directory, counts as no file here, and the climb goes on.
    if (fs::is_regular_file(candidate, error)) return candidate;
    // The root is its own parent, so this comparison is what ends the loop there.
    if (!dir.has_parent_path() || dir.parent_path() == dir) return std::nullopt;
    dir = dir.parent_path();
  }
}

void set_unless_present(const Assignment& assignment) {
  const char* present = std::getenv(assignment.name.c_str());
  // A present but empty variable is kept; one that is not valid UTF-8 is overwritten, in line with
  // env_or, which also treats it as unset. Because the first assignment makes the name present, a
  // later duplicate in the file has no effect.
  if (present != nullptr && is_valid_utf8(present)) return;
  setenv(assignment.name.c_str(), assignment.value.c_str(), 1);
}

}  // namespace

void load_dotenv_from(const std::filesystem::path& start) {
  std::error_code error;
  fs::path absolute = fs::absolute(start, error);
  if (error) return;
  // Removes ".." by text first, because parent_path of "/a/b/.." would give "/a/b" and send the
  // climb the wrong way.
  fs::path dir = absolute.lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();  // "a/b/" names the directory b
  auto file = find_dotenv(dir);
  if (!file) return;
  std::ifstream in(*file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    Assignment assignment;
    LineKind kind = parse_line(line, assignment);
    if (kind == LineKind::Malformed) return;
    if (kind == LineKind::Assign) set_unless_present(assignment);
  }
}

void load_dotenv() {
  std::error_code error;
  fs::path cwd = fs::current_path(error);
  if (!error) load_dotenv_from(cwd);
}

}  // namespace vorn
