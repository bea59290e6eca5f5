/*
 * Tests the decoding of registration arguments from either an object with named fields or an array
 * of exactly four values. Both forms must give the same RegisterArgs, and each failure is compared
 * by its full message.
 */
#include "auth/commands/register_args.h"

#include <gtest/gtest.h>

namespace vorn::auth {
namespace {

using nlohmann::json;

TEST(AuthRegisterArgs, ReadsObjectsAndFourValueArraysUnchanged) {
  // The spaces around the address and the non-ASCII name must come through as they are, since
  // decoding does no trimming. The extra key "x" in the object below is ignored.
  const RegisterArgs expected{" a@b.example ", "Имя", "2000-01-02", "pw"};
  auto from_object = decode_register_args(
      json{{"email", " a@b.example "}, {"display_name", "Имя"}, {"birthday", "2000-01-02"}, {"password", "pw"}, {"x", 1}});
  ASSERT_TRUE(from_object) << from_object.error();
  EXPECT_EQ(from_object.value(), expected);
  auto from_array = decode_register_args(json::array({" a@b.example ", "Имя", "2000-01-02", "pw"}));
  ASSERT_TRUE(from_array) << from_array.error();
  EXPECT_EQ(from_array.value(), expected);
}

TEST(AuthRegisterArgs, FailuresNameWhatIsWrong) {
  struct Case {
    json value;
    const char* error;
  };
  // All four fields are required, and null is an invalid type rather than an absent value. A wrong
  // array length is reported with the length found.
  const Case cases[] = {
      {json{{"email", "e"}, {"display_name", "d"}, {"password", "p"}}, "missing field `birthday`"},
      {json::array({"e", "d", "b"}), "invalid length 3, expected struct RegisterArgs with 4 elements"},
      {json::array({"e", "d", "b", "p", "x"}), "invalid length 5, expected struct RegisterArgs with 4 elements"},
      {json{{"email", 1}, {"display_name", "d"}, {"birthday", "b"}, {"password", "p"}}, "invalid type: number, expected a string"},
      {json{{"email", "e"}, {"display_name", "d"}, {"birthday", nullptr}, {"password", "p"}}, "invalid type: null, expected a string"},
      {json("args"), "invalid type: string, expected struct RegisterArgs"},
  };
  for (const auto& c : cases) {
    auto args = decode_register_args(c.value);
    ASSERT_FALSE(args) << c.value;
    EXPECT_EQ(args.error(), c.error) << c.value;
  }
}

}  // namespace
}  // namespace vorn::auth
