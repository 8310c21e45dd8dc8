/*
 * Builds option records, changes them through their setters and checks the result, either directly
 * or after a trip through store_bytes and retrieve_bytes. Each record goes through make before
 * use, and the first test pins down the defaults that gives. The password tests keep three states
 * apart: no password, an empty password, and one holding arbitrary bytes.
 */
#include "common/model/options.hpp"

#include <gtest/gtest.h>

#include "common/store/object_store.hpp"

namespace qv7 {
namespace {

TEST(Options, NewOptionsLetTheComputerPlay) {
  OPTIONS options;
  options.make();
  EXPECT_TRUE(options.ai());
  EXPECT_FALSE(options.fog_of_war());
  EXPECT_EQ(options.difficulty(), 0);
  EXPECT_EQ(options.computer_experience_bonus(), 0.0f);
  EXPECT_FALSE(options.railheads());
  EXPECT_FALSE(options.home_builds());
  EXPECT_FALSE(options.axis_pwd());
  EXPECT_FALSE(options.allied_pwd());
  EXPECT_FALSE(options.verify_axis_pwd(""));  // no password was ever set
}

TEST(Options, EmptyPasswordStaysEmpty) {
  OPTIONS options;
  options.make();
  options.set_axis_pwd("");
  // ASSERT ends the test here if the empty password was taken as no password, before the next line
  // dereferences it.
  ASSERT_TRUE(options.axis_pwd());
  EXPECT_EQ(*options.axis_pwd(), "");
  EXPECT_TRUE(options.verify_axis_pwd(""));
  EXPECT_FALSE(options.verify_axis_pwd("x"));
  EXPECT_FALSE(options.allied_pwd());  // the other side is untouched
}

TEST(Options, PasswordsAreKeptOnlyAsSaltedHashes) {
  // The literal is split because a hex escape takes in every hex digit that follows, so the d and
  // e would join \xff. The explicit length keeps the inner zero byte: 6 + 11 characters and the
  // closing zero make 18.
  const std::string password(
      "gr\0ss\xff"
      "deutschland",
      18);
  OPTIONS options;
  options.make();
  options.set_axis_pwd(password);
  options.set_allied_pwd(password);
  ASSERT_TRUE(options.axis_pwd() && options.allied_pwd());
  EXPECT_EQ(options.axis_pwd()->find("deutschland"), std::string::npos);
  EXPECT_NE(*options.axis_pwd(), *options.allied_pwd());  // salted
  EXPECT_TRUE(options.verify_axis_pwd(password));
  EXPECT_TRUE(options.verify_allied_pwd(password));
  // The guess is g, r and a zero byte. Compared as C strings, it and the password would both end
  // after "gr" and match.
  EXPECT_FALSE(options.verify_axis_pwd(password.substr(0, 3)));  // stops at no byte
  EXPECT_FALSE(options.verify_axis_pwd(""));
  EXPECT_FALSE(options.verify_axis_pwd(password + "!"));

  // The stored file carries the hash, never the password, and the hash
  // still verifies after a round trip.
  auto stored = std::make_shared<OPTIONS>(options);
  const std::string bytes = store_bytes(stored);
  EXPECT_EQ(bytes.find("deutschland"), std::string::npos);
  auto back = std::dynamic_pointer_cast<OPTIONS>(retrieve_bytes(bytes));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->verify_axis_pwd(password));
  EXPECT_FALSE(back->verify_axis_pwd("grossdeutschland"));
}

TEST(Options, SettersAndRoundTrip) {
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_fog_of_war(true);
  options->set_email(true);
  options->set_axis_ai(true);
  options->set_difficulty(-2);
  // 1.5 has an exact binary form, so the check after loading needs no tolerance.
  options->set_computer_experience_bonus(1.5f);
  auto back = std::dynamic_pointer_cast<OPTIONS>(retrieve_bytes(store_bytes(options)));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->is_equal(*options));
  EXPECT_EQ(back->difficulty(), -2);
  EXPECT_EQ(back->computer_experience_bonus(), 1.5f);
}

}  // namespace
}  // namespace qv7
