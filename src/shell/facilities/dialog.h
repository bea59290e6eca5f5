#pragma once

namespace vorn::shell {

struct FacilityHost;

// Native message boxes over the main window, answered when the user closes them:
//   plugin:dialog|message {message, title?, kind?, okLabel?}              -> null
//   plugin:dialog|ask     {message, title?, kind?, okLabel?, cancelLabel?} -> true for yes
//   plugin:dialog|confirm {message, title?, kind?, okLabel?, cancelLabel?} -> true for ok
// `kind` is "info", "warning" or "error".
void add_dialog_facility(FacilityHost& host);

}  // namespace vorn::shell
