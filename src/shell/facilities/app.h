#pragma once

namespace vorn::shell {

struct FacilityHost;

// "plugin:app|name", "version" and "identifier": the package's name and version and the
// application identifier.
void add_app_facility(FacilityHost& host);

}  // namespace vorn::shell
