/*
 * Passes an event from the page to the host's emitter once its name has been checked, then answers
 * null. Both commands share one handler, which does not read the target.
 */
#include "shell/facilities/event.h"

#include <algorithm>

#include "shell/facilities/facility_call.h"
#include "shell/facilities/facility_host.h"
#include "shell/facility_router.h"

namespace vorn::shell {
namespace {

// Letters, digits, '-', '/', ':' and '_', at least one.
bool is_event_name(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/' ||
           c == ':' || c == '_';
  });
}

}  // namespace

void add_event_facility(FacilityHost& host) {
  auto emit = [emit_event = host.emit_event](CommandCall call) {
    auto event = facility::argument<std::string>(call, "event");
    if (!event || !is_event_name(*event)) return facility::refuse_argument(call, "event");
    // A missing payload is delivered as null. `value` throws on anything but an object; `event`
    // was found in the arguments, so they are one.
    emit_event(*event, call.args.value("payload", nlohmann::json()));
    facility::reply(call);
  };
  host.router.add("plugin:event|emit", emit);
  host.router.add("plugin:event|emit_to", emit);
}

}  // namespace vorn::shell
