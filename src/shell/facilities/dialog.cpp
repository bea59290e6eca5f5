/*
 * Turns a page's call into a message box over the main window and answers it when the box
 * finishes. One builder makes all three commands; the button set chosen at registration decides
 * the labels and whether the answer is null or a boolean. The call moves into the finished
 * handler, so the command returns at once and the event loop keeps running.
 */
#include "shell/facilities/dialog.h"

#include <QMessageBox>
#include <QPushButton>

#include "shell/facilities/facility_call.h"
#include "shell/facilities/facility_host.h"
#include "shell/facility_router.h"
#include "shell/main_window.h"

namespace vorn::shell {
namespace {

enum class Buttons { Ok, YesNo, OkCancel };

// An unknown kind gets the information icon, the same as a missing one.
QMessageBox::Icon icon_of(const std::string& kind) {
  if (kind == "warning") return QMessageBox::Warning;
  if (kind == "error") return QMessageBox::Critical;
  return QMessageBox::Information;
}

// A message box lays its text out on the main thread: longer texts are cut (with "…")
// so that no call can freeze the window.
constexpr qsizetype kMaxMessageChars = 4000;
constexpr qsizetype kMaxLabelChars = 200;

// Keeps the result within `limit` UTF-16 units, the ellipsis included: at 200, a text of 201
// becomes 199 plus "…". If the cut splits a surrogate pair, its orphaned first half goes too,
// leaving 198 plus the ellipsis.
QString capped(QString text, qsizetype limit) {
  if (text.size() <= limit) return text;
  text.truncate(limit - 1);
  if (text.back().isHighSurrogate()) text.chop(1);
  return text + QChar(0x2026);
}

// A missing or non-string argument gives the fallback, which is not cut; an empty string counts as
// given.
QString text_argument(const CommandCall& call, const char* key, const QString& fallback = {}) {
  auto value = facility::argument<std::string>(call, key);
  return value ? capped(QString::fromStdString(*value), kMaxLabelChars) : fallback;
}

FacilityRouter::Command dialog_command(MainWindow& window, Buttons buttons) {
  return [&window, buttons](CommandCall call) {
    auto message = facility::argument<std::string>(call, "message");
    if (!message) return facility::refuse_argument(call, "message");
    auto* box = new QMessageBox(icon_of(facility::argument<std::string>(call, "kind").value_or("info")),
                                text_argument(call, "title", window.windowTitle()),
                                capped(QString::fromStdString(*message), kMaxMessageChars), QMessageBox::NoButton,
                                &window);
    box->setTextFormat(Qt::PlainText);  // the page's text is shown as written, never as markup
    // Without this, each closed box would stay a child of the window until the window itself goes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    const QString ok = buttons == Buttons::YesNo ? QMessageBox::tr("Yes") : QMessageBox::tr("OK");
    QPushButton* accept = box->addButton(text_argument(call, "okLabel", ok), QMessageBox::AcceptRole);
    if (buttons != Buttons::Ok) {
      const QString cancel = buttons == Buttons::YesNo ? QMessageBox::tr("No") : QMessageBox::tr("Cancel");
      box->addButton(text_argument(call, "cancelLabel", cancel), QMessageBox::RejectRole);
    }
    // Escape or the title bar's close chooses the reject button when there is one, so both answer
    // false like a click on it.
    QObject::connect(box, &QMessageBox::finished, box, [box, accept, buttons, call = std::move(call)]() mutable {
      if (buttons == Buttons::Ok) facility::reply(call);
      else facility::reply(call, box->clickedButton() == accept);
    });
    box->open();
  };
}

}  // namespace

void add_dialog_facility(FacilityHost& host) {
  host.router.add("plugin:dialog|message", dialog_command(host.window, Buttons::Ok));
  host.router.add("plugin:dialog|ask", dialog_command(host.window, Buttons::YesNo));
  host.router.add("plugin:dialog|confirm", dialog_command(host.window, Buttons::OkCancel));
}

}  // namespace vorn::shell
