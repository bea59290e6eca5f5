/*
 * Looks for updates and installs them for the page without blocking the main thread. A check runs
 * on a worker; an offer it finds goes back to the main thread and becomes a resource, whose id the
 * page receives. An install takes that id, so a check has to come first, and does its download and
 * replacement on a worker, sending progress events as it goes. The settings, the running version
 * and the executable's path are fixed when the facility is added.
 */
#include "shell/facilities/updater.h"

#include <variant>

#include "core/runtime/worker_pool.h"
#include "core/update/atomic_file.h"
#include "core/update/package_download.h"
#include "core/update/package_install.h"
#include "core/update/update_check.h"
#include "shell/facilities/facility_call.h"
#include "shell/facilities/resources.h"
#include "shell/facility_router.h"
#include "shell/main_thread.h"

namespace vorn::shell {
namespace {

using nlohmann::json;

constexpr const char* kProgressEvent = "updater:download-progress";

// Keeps an offer between the check and the install. The install copies the release out, so closing
// the id midway does not disturb it.
struct Offer : Resource {
  update::UpdateOffer offer;
};

// A release without a date sends null, so the page finds the same keys in every offer.
json offer_json(uint32_t rid, const update::UpdateOffer& offer, update::Installer installer) {
  return {{"rid", rid},
          {"installedBy", installer == update::Installer::App ? "app" : "packageManager"},
          {"currentVersion", offer.current_version},
          {"version", offer.release.version.to_string()},
          {"date", offer.release.pub_date ? json(*offer.release.pub_date) : json(nullptr)},
          {"body", offer.release.notes},
          {"rawJson", offer.release.raw}};
}

// Each message carries the offer's id, so the page can tell downloads running side by side apart.
// A download of unknown size starts with a null contentLength.
json progress_json(uint32_t rid, const update::DownloadEvent& event) {
  return std::visit(
      [rid](const auto& e) -> json {
        using Event = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<Event, update::DownloadStarted>)
          return {{"rid", rid},
                  {"event", "Started"},
                  {"data", {{"contentLength", e.content_length ? json(*e.content_length) : json(nullptr)}}}};
        else if constexpr (std::is_same_v<Event, update::DownloadProgress>)
          return {{"rid", rid}, {"event", "Progress"}, {"data", {{"chunkLength", e.chunk_length}}}};
        else
          return {{"rid", rid}, {"event", "Finished"}};
      },
      event);
}

// Takes an object or a list of pairs, which can repeat a name: {"A": "1"} and [["A", "1"]] both
// give one header. Missing or null means no headers, an empty list; an empty optional means
// invalid, and a single bad entry refuses the whole argument.
std::optional<std::vector<http::Header>> headers_argument(const CommandCall& call) {
  std::vector<http::Header> headers;
  const json value = call.args.value("headers", json());
  if (value.is_null()) return headers;
  if (value.is_object()) {
    for (const auto& [name, text] : value.items()) {
      if (!text.is_string()) return std::nullopt;
      headers.push_back({name, text.get<std::string>()});
    }
    return headers;
  }
  if (!value.is_array()) return std::nullopt;
  for (const json& pair : value) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) return std::nullopt;
    headers.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
  }
  return headers;
}

// Feed reads and downloads block, so they run on threads of their own; the offers live
// on the main thread, as resources of the page.
class Updater : public std::enable_shared_from_this<Updater> {
 public:
  // Members are initialised in the order of their declaration, and installer_ reads executable_,
  // so it must stay declared after it. When the path is unknown, the installer counts as the
  // package manager.
  Updater(FacilityHost& host, std::shared_ptr<http::HttpClient> http)
      : resources_(host.resources),
        emit_event_(host.emit_event),
        http_(std::move(http)),
        settings_(update::with_test_feed_override(host.context.updater)),
        current_version_(host.context.package.version.to_string()),
        // Taken now: after an update /proc/self/exe names the replaced file.
        executable_(update::running_executable_path()),
        installer_(executable_ ? update::installer_of(executable_.value()) : update::Installer::PackageManager) {}

  // Errors and "no update", a null, are answered straight from the worker. Only a found offer
  // takes the way over the main thread, because the resource table may be touched nowhere else.
  void check(CommandCall& call) {
    update::CheckOptions options;
    if (call.args.contains("timeout")) {
      // A timeout that is present but negative, too large or not a number is refused, not treated
      // as if it were absent.
      options.timeout_ms = facility::argument<uint32_t>(call, "timeout");
      if (!options.timeout_ms) return facility::refuse_argument(call, "timeout");
    }
    auto headers = headers_argument(call);
    if (!headers) return facility::refuse_argument(call, "headers");
    options.headers = std::move(*headers);

    // Only a weak reference goes along: if a worker held the last strong one, it would destroy the
    // updater and with it the pool, which would then join its own thread. The rest is copied or
    // moved in, so the task reads no member while it runs.
    workers_.submit([self = weak_from_this(), http = http_, settings = settings_, version = current_version_,
                     options = std::move(options), call = std::move(call)]() mutable {
      auto checked = update::check_for_update(*http, settings, version, options);
      if (!checked) return facility::refuse(call, checked.error());
      if (!checked.value()) return facility::reply(call);
      post_to_main([self, offer = std::move(*checked.value()), call = std::move(call)]() mutable {
        // The updater may have gone while the feed was read; resources_ is a plain reference and
        // must not be used then.
        auto updater = self.lock();
        if (!updater) return;
        auto resource = std::make_shared<Offer>();
        resource->offer = std::move(offer);
        const uint32_t rid = updater->resources_.add(resource);
        facility::reply(call, offer_json(rid, resource->offer, updater->installer_));
      });
    });
  }

  // What can be refused without the network is refused here on the main thread, before a worker is
  // taken and anything is downloaded.
  void download_and_install(CommandCall& call) {
    auto rid = facility::argument<uint32_t>(call, "rid");
    if (!rid) return facility::refuse_argument(call, "rid");
    auto offer = resources_.get<Offer>(*rid);
    if (!offer) return facility::refuse(call, "no update offer with id " + std::to_string(*rid));
    // Must stay ahead of the next test: a failed path lookup also sets the installer to
    // PackageManager, and that branch reads the path's value.
    if (!executable_) return facility::refuse(call, "the update cannot be installed: " + executable_.error());
    if (installer_ == update::Installer::PackageManager)
      return facility::refuse(call, "the update comes through the system's package manager: " + executable_.value());

    auto running = update::Version::parse(current_version_);
    if (!running) return facility::refuse(call, "the running version " + current_version_ + " is not a semantic version");
    // The task holds its own copies of the release, key and path and needs neither the updater nor
    // the offer again.
    workers_.submit([http = http_, emit = emit_event_, release = offer->offer.release, pubkey = settings_.pubkey,
                     executable = executable_.value(), running = *running, rid = *rid, call = std::move(call)]() mutable {
      // Next to the executable, so that the verified package is renamed over it.
      auto package = update::download_package(*http, release.url, {}, executable + ".update-",
                                              [&](const update::DownloadEvent& event) {
                                                // Runs on the worker; the host's emitter may be
                                                // called from any thread, so progress needs no
                                                // detour over the main thread.
                                                emit(kProgressEvent, progress_json(rid, event));
                                              });
      if (!package) return facility::refuse(call, package.error());
      if (auto installed = update::install_package(package.value(), release.signature, pubkey, executable, release.version, running);
          !installed)
        return facility::refuse(call, installed.error());
      // Null tells the page that the new file is in place; this process goes on running the old
      // version until it is restarted.
      facility::reply(call);
    });
  }

 private:
  Resources& resources_;
  std::function<void(const std::string&, const json&)> emit_event_;
  std::shared_ptr<http::HttpClient> http_;
  update::UpdaterSettings settings_;
  std::string current_version_;
  Result<std::string> executable_;
  update::Installer installer_;
  // With two threads, a check can still run while a download is under way.
  WorkerPool workers_{2};  // last: joined before the rest goes
};

}  // namespace

// The facility keeps the HTTP client and builds an updater each time it is added to a host. The
// handlers hold the strong references to that updater, so it lives until the last of them is gone.
Facility updater_facility(std::shared_ptr<http::HttpClient> http) {
  return [http = std::move(http)](FacilityHost& host) {
    auto updater = std::make_shared<Updater>(host, http);
    host.router.add("plugin:updater|check", [updater](CommandCall call) { updater->check(call); });
    host.router.add("plugin:updater|download_and_install",
                    [updater](CommandCall call) { updater->download_and_install(call); });
  };
}

}  // namespace vorn::shell
