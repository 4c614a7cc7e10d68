// One case of each outcome; CASES_CRASH makes one case end the program.
#include <gtest/gtest.h>

#include <cstdlib>

TEST(Outcome, Passes) { SUCCEED(); }
TEST(Outcome, Fails) { ADD_FAILURE() << "the reason it fails"; }
TEST(Outcome, IsSkipped) { GTEST_SKIP() << "not here"; }

class Parity : public testing::TestWithParam<int> {};
TEST_P(Parity, IsEven) { EXPECT_EQ(GetParam() % 2, 0) << "odd: " << GetParam(); }
INSTANTIATE_TEST_SUITE_P(Numbers, Parity, testing::Values(1, 2));

TEST(Stop, EndsTheProgramWhenAsked) {
  if (std::getenv("CASES_CRASH") != nullptr) std::abort();
}
