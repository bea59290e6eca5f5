/*
 * Checks that termination signals turn into numbers read from a pipe, in order of arrival. The
 * watch belongs to the whole process, so a second call has to give back the same descriptor.
 */
#include "core/runtime/termination_signals.h"

#include <csignal>

#include <gtest/gtest.h>

namespace vorn {
namespace {

// The handlers stay for the process: the test runner gets its defaults back afterwards.
class TerminationSignalsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, SIG_DFL);
  }
};

TEST_F(TerminationSignalsTest, EachSignalArrivesOnThePipeInsteadOfEndingTheProcess) {
  auto read_end = watch_termination_signals();
  ASSERT_TRUE(read_end) << read_end.error();
  EXPECT_TRUE(take_termination_signals(read_end.value()).empty()) << "nothing has arrived yet, and reading does not wait";

  // raise returns after the handler has run, so all four are in the pipe before the read. The
  // second SIGTERM shows that repeats aren't merged.
  for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGTERM}) std::raise(number);
  EXPECT_EQ(take_termination_signals(read_end.value()), (std::vector<int>{SIGTERM, SIGINT, SIGHUP, SIGTERM}));
  EXPECT_TRUE(take_termination_signals(read_end.value()).empty());

  auto again = watch_termination_signals();
  ASSERT_TRUE(again);
  EXPECT_EQ(again.value(), read_end.value()) << "one pipe per process";
}

}  // namespace
}  // namespace vorn
