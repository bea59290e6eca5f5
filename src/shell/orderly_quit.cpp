/*
 * Holds a quit back until the page answers or a timer runs out; a non-empty finish_ marks that one
 * is waiting.
 */
#include "shell/orderly_quit.h"

namespace vorn::shell {

OrderlyQuit::OrderlyQuit(EmitToPage emit_to_page, QObject* parent)
    : QObject(parent), emit_to_page_(std::move(emit_to_page)) {
  bound_.setSingleShot(true);
  bound_.setInterval(kPageAnswerBoundMs);
  connect(&bound_, &QTimer::timeout, this, &OrderlyQuit::go_on);
}

void OrderlyQuit::request(std::function<void()> finish) {
  if (finish_) return go_on();
  finish_ = std::move(finish);
  bound_.start();
  emit_to_page_("app:quitting", nullptr);
}

void OrderlyQuit::page_ready() {
  if (finish_) go_on();
}

void OrderlyQuit::go_on() {
  bound_.stop();
  auto finish = std::move(finish_);
  // Moving leaves finish_ unspecified, so it is emptied before `finish` runs.
  finish_ = nullptr;
  if (finish) finish();
}

}  // namespace vorn::shell
