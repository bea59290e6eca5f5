#pragma once


namespace vorn::shell {

struct FacilityHost;

// "plugin:os|os_type", "platform", "family", "arch", "version", "exe_extension" and
// "locale": the values the bridge also gives the page at load, and the system locale as
// a BCP 47 tag.
void add_os_facility(FacilityHost& host);

}  // namespace vorn::shell
