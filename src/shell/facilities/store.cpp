/*
 * Serves JSON files to the page as in-memory tables: a load reads the file and hands out an id,
 * gets and sets work on the table under that id, and a save writes the whole table back. The
 * command handlers share one store object and keep it alive. The tables themselves live in the
 * shared resource registry, so closing an id there drops its unsaved changes.
 */
#include "shell/facilities/store.h"

#include <functional>
#include <map>

#include "shell/facilities/app_data_folder.h"
#include "shell/facilities/facility_call.h"
#include "shell/facilities/facility_host.h"
#include "shell/facilities/json_file.h"
#include "shell/facilities/resources.h"
#include "shell/facility_router.h"
#include "shell/interface_locale.h"

namespace vorn::shell {
namespace {

using nlohmann::json;

struct StoreFile : Resource {
  std::string path;  // absolute
  // Stays an object, since the file reader refuses other content; the access by key below depends
  // on that.
  json entries = json::object();
};

class Store {
 public:
  Store(Resources& resources, std::function<void(const std::string& language)> language_recorded)
      : resources_(resources), language_recorded_(std::move(language_recorded)) {}

  void load(CommandCall& call) {
    auto name = facility::argument<std::string>(call, "path");
    if (!name) return facility::refuse_argument(call, "path");
    auto path = app_data_file(*name);
    if (!path) return facility::refuse(call, "the store path " + *name + " is outside the app's data folder");
    // An entry whose id was closed fails the second test, and the file is read anew. Otherwise the
    // same id comes back, so two loads of one file share a table instead of overwriting each
    // other's saves.
    if (auto open = open_.find(*path); open != open_.end() && resources_.get<StoreFile>(open->second))
      return facility::reply(call, open->second);
    auto entries = read_json_object_file(*path);
    if (!entries) return facility::refuse(call, entries.error());
    auto store = std::make_shared<StoreFile>();
    store->path = *path;
    store->entries = std::move(entries.value());
    const uint32_t rid = resources_.add(store);
    open_[*path] = rid;
    facility::reply(call, rid);
  }

  void get(CommandCall& call) {
    auto [store, key] = store_and_key(call);
    if (!store) return;
    // The flag tells a stored null, [null, true], from a missing key, [null, false].
    auto found = store->entries.find(*key);
    facility::reply(call, found == store->entries.end() ? json::array({nullptr, false}) : json::array({*found, true}));
  }

  void set(CommandCall& call) {
    auto [store, key] = store_and_key(call);
    if (!store) return;
    // A missing `value` stores null under the key; it does not remove the key.
    store->entries[*key] = call.args.value("value", json());
    facility::reply(call);
  }

  void save(CommandCall& call) {
    auto store = store_of(call);
    if (!store) return;
    if (!folder_stays_in_app_data(store->path))
      return facility::refuse(call, "the store path " + store->path + " leads outside the app's data folder");
    if (auto written = write_json_file(store->path, store->entries); !written) return facility::refuse(call, written.error());
    // Reached only after a successful write, so the listener hears of a language that is on disk.
    // One that is missing or not text is passed on as an empty string.
    if (language_recorded_ && store->path == app_data_folder() + "/" + kLocaleStoreFile) {
      const json language = store->entries.value("language", json());
      language_recorded_(language.is_string() ? language.get<std::string>() : std::string());
    }
    facility::reply(call);
  }

 private:
  // On failure this answers the call itself and returns null; the caller must then return without
  // answering again.
  std::shared_ptr<StoreFile> store_of(CommandCall& call) {
    auto rid = facility::argument<uint32_t>(call, "rid");
    if (!rid) {
      facility::refuse_argument(call, "rid");
      return nullptr;
    }
    auto store = resources_.get<StoreFile>(*rid);
    if (!store) facility::refuse(call, "no open store with id " + std::to_string(*rid));
    return store;
  }

  // Gives both parts or neither: a bad key also yields a null store, so testing `store` is enough
  // before `*key` is read. A refused call has been answered by then.
  std::pair<std::shared_ptr<StoreFile>, std::optional<std::string>> store_and_key(CommandCall& call) {
    auto store = store_of(call);
    if (!store) return {};
    auto key = facility::argument<std::string>(call, "key");
    if (!key) {
      facility::refuse_argument(call, "key");
      return {};
    }
    return {store, key};
  }

  Resources& resources_;
  std::function<void(const std::string& language)> language_recorded_;
  // Closing an id does not remove its entry here, so an id counts only while the registry still
  // holds a store under it.
  std::map<std::string, uint32_t> open_;  // path -> rid
};

}  // namespace

void add_store_facility(FacilityHost& host) {
  auto store = std::make_shared<Store>(host.resources, host.interface_language_recorded);
  const std::pair<const char*, void (Store::*)(CommandCall&)> commands[] = {
      {"load", &Store::load}, {"get", &Store::get}, {"set", &Store::set}, {"save", &Store::save}};
  for (auto [name, method] : commands)
    host.router.add(std::string("plugin:store|") + name, [store, method](CommandCall call) { (store.get()->*method)(call); });
}

}  // namespace vorn::shell
