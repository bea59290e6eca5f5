#pragma once

namespace vorn::shell {

struct FacilityHost;

// "plugin:event|emit" {event, payload} and "plugin:event|emit_to" {target, event,
// payload}: the shell delivers the event to the page's listeners (there is one page, so
// every target reaches it). The page listens through the bridge's own listen.
void add_event_facility(FacilityHost& host);

}  // namespace vorn::shell
