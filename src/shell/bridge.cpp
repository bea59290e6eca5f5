/*
 * Carries page calls to command handlers, and their answers and events back as signals. A call
 * first gets its answer function, then its name length and arguments are checked, then its prefix
 * routes it to a facility or to the app's own commands. Rejections use that same answer function,
 * so they reach the page as ordinary answers.
 */
#include "shell/bridge.h"

#include <QPointer>
#include <QWebEnginePage>

#include "app/page_json.h"
#include "shell/app_origin.h"
#include "shell/bridge_protocol.h"
#include "shell/call_answer.h"
#include "shell/facility_router.h"
#include "shell/main_thread.h"

namespace vorn::shell {

using nlohmann::json;

namespace {
constexpr std::size_t kMaxCommandNameBytes = 256;
}  // namespace

Bridge::Bridge(QWebEnginePage& page, OwnCommands own_commands, const FacilityRouter& facilities, QObject* parent)
    : QObject(parent), page_(page), own_commands_(std::move(own_commands)), facilities_(facilities) {}

bool Bridge::page_is_app() const { return is_app_origin(page_.url()); }

void Bridge::invoke(const QString& call_id, const QString& name, const QString& args_json) {
  if (!page_is_app()) return;

  CommandCall call;
  call.name = name.toStdString();
  // An answer can arrive after the bridge is gone, so the guarded pointer is tested on the main
  // thread just before the signal is emitted.
  QPointer<Bridge> self(this);
  call.answer = answer_once(call.name, [self, call_id](bool ok, std::string text) {
    post_to_main([self, call_id, ok, text = std::move(text)] {
      if (self) emit self->answered(call_id, ok, QString::fromStdString(text));
    });
  });
  if (call.name.size() > kMaxCommandNameBytes) {
    call.answer(false, protocol::error_json("the command name is longer than " +
                                            std::to_string(kMaxCommandNameBytes) + " bytes"));
    return;
  }
  auto args = read_page_json(args_json.toStdString());
  if (!args) {
    call.answer(false, protocol::error_json("command " + call.name + ": " + args.error()));
    return;
  }
  call.args = std::move(args.value());

  // Whatever a command body throws ends here as the call's answer, never past the bridge.
  CommandCall::Answer answer = call.answer;
  // Copied before the call is moved away, because the error paths below still need the name.
  const std::string name_as_sent = call.name;
  try {
    if (protocol::is_facility_command(call.name)) facilities_.route(std::move(call));
    else if (!own_commands_(std::move(call)))
      answer(false, protocol::error_json(protocol::command_not_found(name_as_sent)));
  } catch (const std::exception& fault) {
    // If the command had already answered before it threw, this answer is dropped, as the first
    // one wins.
    answer(false, protocol::error_json("command " + name_as_sent + " failed: " + fault.what()));
  } catch (...) {
    answer(false, protocol::error_json("command " + name_as_sent + " failed"));
  }
}

void Bridge::emit_event(const std::string& name, const nlohmann::json& payload) {
  if (page_is_app()) emit emitted(QString::fromStdString(name), QString::fromStdString(protocol::json_text(payload)));
}

}  // namespace vorn::shell
