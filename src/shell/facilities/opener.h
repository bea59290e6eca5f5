#pragma once


namespace vorn::shell {

struct FacilityHost;

// "plugin:opener|open_url" {url, with}: opens the address with the system's handler when
// the opener scope allows it (mailto, tel, http, https), else refuses with "Not allowed
// to open url <url>"; `with` is ignored. Navigations of the page to other origins go the
// same way.
void add_opener_facility(FacilityHost& host);

}  // namespace vorn::shell
