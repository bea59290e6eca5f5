#pragma once

#include <functional>
#include <string>

#include <QObject>
#include <QString>
#include <nlohmann/json.hpp>

#include "app/command_call.h"

class QWebEnginePage;

namespace vorn::shell {

class FacilityRouter;

// The one object the page reaches over the web channel. Commands come up as
// (call id, name, JSON arguments); every call of the app page gets exactly one answer,
// the signal `answered` (call id, ok, JSON text: the value, or the error string as JSON).
// Events go down as `emitted` (name, JSON payload). Main thread only; answers given on
// other threads hop here through post_to_main.
class Bridge : public QObject {
  Q_OBJECT

 public:
  // The app's own commands: false when the name is not one of them (the call is then
  // rejected with "Command {name} not found").
  using OwnCommands = std::function<bool(CommandCall call)>;

  Bridge(QWebEnginePage& page, OwnCommands own_commands, const FacilityRouter& facilities, QObject* parent);

  // Delivers the event to the page's listeners; dropped when the page is not the app's.
  void emit_event(const std::string& name, const nlohmann::json& payload);

 public slots:
  // Called by the page script. Calls from a page outside app://localhost are ignored.
  void invoke(const QString& call_id, const QString& name, const QString& args_json);

 signals:
  void answered(const QString& call_id, bool ok, const QString& json_text);
  void emitted(const QString& name, const QString& payload_json);

 private:
  bool page_is_app() const;

  QWebEnginePage& page_;
  OwnCommands own_commands_;
  const FacilityRouter& facilities_;
};

}  // namespace vorn::shell
