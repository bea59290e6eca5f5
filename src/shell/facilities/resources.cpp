/*
 * Gives each stored resource an id and drops the table's reference on request; an owner elsewhere
 * can keep a closed resource alive for longer.
 */
#include "shell/facilities/resources.h"

#include "shell/facilities/facility_call.h"
#include "shell/facility_router.h"

namespace vorn::shell {

uint32_t Resources::add(std::shared_ptr<Resource> resource) {
  // Ids start at 1 and closed ones are not handed out again while the counter has not wrapped, so
  // a stale id finds nothing.
  table_[++last_rid_] = std::move(resource);
  return last_rid_;
}

bool Resources::close(uint32_t rid) { return table_.erase(rid) > 0; }

void add_resources_facility(FacilityRouter& router, Resources& resources) {
  router.add("plugin:resources|close", [&resources](CommandCall call) {
    auto rid = facility::argument<uint32_t>(call, "rid");
    if (!rid) return facility::refuse_argument(call, "rid");
    if (!resources.close(*rid)) return facility::refuse(call, "no resource with id " + std::to_string(*rid));
    facility::reply(call);
  });
}

}  // namespace vorn::shell
