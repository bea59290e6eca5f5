#pragma once

#include <memory>

#include "core/http/http_client.h"
#include "shell/facilities/facility_host.h"

namespace vorn::shell {

// The updater, with the feed and key of the app's updater settings:
//   plugin:updater|check {timeout?, headers?}
//       -> null, or the offer {rid, installedBy, currentVersion, version, date, body, rawJson};
//          installedBy is "app" where the updater can replace the executable itself, or
//          "packageManager" where the system's packages own it (see update::installer_of)
//   plugin:updater|download_and_install {rid}
//       -> refused where the package manager installs; else null once the verified package has replaced the executable (ready for
//          plugin:process|restart); progress goes to the page as "updater:download-progress"
//          {rid, event: "Started", data: {contentLength}} / {rid, event: "Progress",
//          data: {chunkLength}} / {rid, event: "Finished"}
//   plugin:resources|close {rid} lets an offer go.
// `timeout` is in milliseconds; `headers` are [name, value] pairs or an object.
Facility updater_facility(std::shared_ptr<http::HttpClient> http);

}  // namespace vorn::shell
