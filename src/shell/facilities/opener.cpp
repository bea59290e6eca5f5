/*
 * Hands addresses to the desktop from two directions: a command of the page, which gets the
 * outcome as its answer, and a navigation out of the page, where nobody waits for one. Both go
 * through the same function, so the permission check comes before either.
 */
#include "shell/facilities/opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "shell/facilities/facility_call.h"
#include "shell/facilities/facility_host.h"
#include "shell/facility_router.h"
#include "shell/web_page.h"

namespace vorn::shell {
namespace {

// Strict parsing leaves a malformed address invalid instead of letting Qt correct it after the
// check.
Status<> open_in_system(const config::PermissionAuthority& permissions, const std::string& url) {
  if (auto allowed = permissions.check_open_url(url); !allowed) return allowed;
  if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode)))
    return Status<>::failure("the system could not open " + url);
  return success();
}

}  // namespace

void add_opener_facility(FacilityHost& host) {
  // Both handlers keep this reference, so the context must outlive them.
  const config::PermissionAuthority& permissions = host.context.permissions;
  host.router.add("plugin:opener|open_url", [&permissions](CommandCall call) {
    auto url = facility::argument<std::string>(call, "url");
    if (!url) return facility::refuse_argument(call, "url");
    if (auto opened = open_in_system(permissions, *url); !opened) return facility::refuse(call, opened.error());
    facility::reply(call);
  });
  host.page.set_external_navigation([&permissions](const QUrl& url) {
    // Refused or failed navigations end here, as a cancelled link.
    (void)open_in_system(permissions, url.toString(QUrl::FullyEncoded).toStdString());
  });
}

}  // namespace vorn::shell
