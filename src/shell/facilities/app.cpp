/*
 * Registers three commands that each answer with a text copied from the host's context at
 * registration, so a call reads no shared state and has no arguments to check.
 */
#include "shell/facilities/app.h"

#include "shell/facilities/facility_call.h"
#include "shell/facilities/facility_host.h"
#include "shell/facility_router.h"

namespace vorn::shell {

void add_app_facility(FacilityHost& host) {
  auto answer_with = [](std::string text) {
    return [text = std::move(text)](CommandCall call) { facility::reply(call, text); };
  };
  host.router.add("plugin:app|name", answer_with(host.context.package.name));
  host.router.add("plugin:app|version", answer_with(host.context.package.version.to_string()));
  host.router.add("plugin:app|identifier", answer_with(host.context.identifier));
}

}  // namespace vorn::shell
