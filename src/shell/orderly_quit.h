#pragma once

#include <functional>
#include <string>

#include <QObject>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace vorn::shell {

// The end of the application as a user's quit has it: the page hears "app:quitting" and
// leaves its calls, so the others see the user go at once rather than after the media
// server's resume window; the quit goes on when the page answers, or after kPageAnswerBound,
// so a hung page never keeps the process. Main thread only.
class OrderlyQuit : public QObject {
 public:
  static constexpr int kPageAnswerBoundMs = 1500;
  using EmitToPage = std::function<void(const std::string& name, const nlohmann::json& payload)>;

  OrderlyQuit(EmitToPage emit_to_page, QObject* parent);

  // Tells the page and runs `finish` once it has answered. Asked again while waiting (a
  // second Ctrl+C), the quit waits no longer: the first `finish` runs now, the new one not.
  void request(std::function<void()> finish);
  // The page's answer; nothing happens when no quit waits for it.
  void page_ready();

 private:
  void go_on();

  EmitToPage emit_to_page_;
  QTimer bound_;
  std::function<void()> finish_;
};

}  // namespace vorn::shell
