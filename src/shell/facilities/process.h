#pragma once

namespace vorn::shell {

struct FacilityHost;

//   plugin:process|exit {code}  -> the application ends with the code (0 when none)
//   plugin:process|restart      -> the application starts again from its executable file
//                                  (a newly installed update, if any); no answer on success
void add_process_facility(FacilityHost& host);

}  // namespace vorn::shell
