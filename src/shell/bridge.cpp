#include "shell/bridge.h"

#include <QPointer>
#include <QWebEnginePage>

#include "shell/app_origin.h"
#include "shell/bridge_protocol.h"
#include "shell/call_answer.h"
#include "shell/facility_router.h"
#include "shell/main_thread.h"

namespace vorn::shell {

using nlohmann::json;

Bridge::Bridge(QWebEnginePage& page, OwnCommands own_commands, const FacilityRouter& facilities, QObject* parent)
    : QObject(parent), page_(page), own_commands_(std::move(own_commands)), facilities_(facilities) {}

bool Bridge::page_is_app() const { return is_app_origin(page_.url()); }

void Bridge::invoke(const QString& call_id, const QString& name, const QString& args_json) {
  if (!page_is_app()) return;

  CommandCall call;
  call.name = name.toStdString();
  QPointer<Bridge> self(this);
  call.answer = answer_once(call.name, [self, call_id](bool ok, std::string text) {
    post_to_main([self, call_id, ok, text = std::move(text)] {
      if (self) emit self->answered(call_id, ok, QString::fromStdString(text));
    });
  });
  call.args = json::parse(args_json.toStdString(), nullptr, false);
  if (call.args.is_discarded()) {
    call.answer(false, protocol::error_json("command " + call.name + ": the arguments are not JSON"));
    return;
  }

  if (protocol::is_facility_command(call.name)) {
    facilities_.route(std::move(call));
    return;
  }
  CommandCall::Answer answer = call.answer;
  const std::string name_as_sent = call.name;
  if (!own_commands_(std::move(call))) answer(false, protocol::error_json(protocol::command_not_found(name_as_sent)));
}

void Bridge::emit_event(const std::string& name, const nlohmann::json& payload) {
  if (page_is_app()) emit emitted(QString::fromStdString(name), QString::fromStdString(protocol::json_text(payload)));
}

}  // namespace vorn::shell
