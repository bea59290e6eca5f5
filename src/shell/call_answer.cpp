/*
 * Copies of the returned function share one guard object: its flag lets a single answer through,
 * and its destructor supplies an error when the last copy goes.
 */
#include "shell/call_answer.h"

#include <atomic>
#include <memory>

#include "shell/bridge_protocol.h"

namespace vorn::shell {
namespace {

class OneAnswer {
 public:
  OneAnswer(std::string name, CommandCall::Answer deliver) : name_(std::move(name)), deliver_(std::move(deliver)) {}
  ~OneAnswer() { give(false, protocol::error_json("command " + name_ + " ended without an answer")); }

  void give(bool ok, std::string text) {
    // The exchange returns the old value, so of two threads answering together just one sees false
    // and delivers.
    if (!answered_.exchange(true)) deliver_(ok, std::move(text));
  }

 private:
  std::string name_;
  CommandCall::Answer deliver_;
  std::atomic<bool> answered_{false};
};

}  // namespace

CommandCall::Answer answer_once(std::string name, CommandCall::Answer deliver) {
  auto once = std::make_shared<OneAnswer>(std::move(name), std::move(deliver));
  return [once](bool ok, std::string text) { once->give(ok, std::move(text)); };
}

}  // namespace vorn::shell
