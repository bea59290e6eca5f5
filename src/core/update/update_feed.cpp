/*
 * Turns the feed's JSON into a Release for one platform. Version, url and signature are required,
 * and the first one found missing or malformed ends the reading with an error. The build's
 * architecture picks the platform key at compile time, and an architecture without a key does not
 * compile.
 */
#include "core/update/update_feed.h"

namespace vorn::update {

std::string_view platform_target() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#elif defined(__i386__)
  return "linux-i686";
#elif defined(__arm__)
  return "linux-armv7";
#else
#error "no update feed target for this architecture"
#endif
}

Result<Release> read_feed(std::string_view body, std::string_view target) {
  auto fail = [](const std::string& what) { return Result<Release>::failure("the update feed is invalid: " + what); };
  // With exceptions off, malformed JSON yields a discarded value, which is not an object and so
  // fails the next test.
  auto feed = nlohmann::json::parse(body, nullptr, false);
  if (!feed.is_object()) return fail("not a JSON object");

  Release release;
  auto version = feed.find("version");
  if (version == feed.end() || !version->is_string()) return fail("no version");
  auto parsed = Version::parse(version->get<std::string>());
  if (!parsed) return fail("the version \"" + version->get<std::string>() + "\" is not a semantic version");
  release.version = std::move(*parsed);
  // Optional fields of the wrong type are treated as absent instead of failing the feed.
  if (auto notes = feed.find("notes"); notes != feed.end() && notes->is_string()) release.notes = *notes;
  if (auto date = feed.find("pub_date"); date != feed.end() && date->is_string()) release.pub_date = *date;

  auto platforms = feed.find("platforms");
  if (platforms == feed.end() || !platforms->is_object()) return fail("no platforms");
  auto platform = platforms->find(std::string(target));
  if (platform == platforms->end() || !platform->is_object()) return fail("no package for " + std::string(target));
  auto url = platform->find("url");
  auto signature = platform->find("signature");
  if (url == platform->end() || !url->is_string() || signature == platform->end() || !signature->is_string())
    return fail("the package for " + std::string(target) + " has no url or signature");
  release.url = *url;
  release.signature = *signature;
  // Moved last, because the iterators used above point into this document.
  release.raw = std::move(feed);
  return release;
}

}  // namespace vorn::update
