/*
 * Checks that escaping replaces the ampersand and both angle brackets, leaves quotes and Cyrillic
 * text alone, and escapes an already escaped ampersand once more.
 */
#include <gtest/gtest.h>

#include "notifications/body_markup.h"

namespace vorn::notifications {
namespace {

TEST(BodyMarkup, MarkupCharactersShowAsWritten) {
  EXPECT_EQ(escape_body_markup("<b>Tom & Jerry</b> &amp; \"q\" 'a' привет"),
            "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt; &amp;amp; \"q\" 'a' привет");
  EXPECT_EQ(escape_body_markup(""), "");
}

}  // namespace
}  // namespace vorn::notifications
