// The reference outputs read pictures through Qt's readers, apart from the program:
// under a core application, without a display.
#include <gtest/gtest.h>
#include <QCoreApplication>

#include <memory>

namespace {

class CoreApplication : public testing::Environment {
 public:
  void SetUp() override { application_ = std::make_unique<QCoreApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[20] = "displaytools_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> application_;
};

[[maybe_unused]] testing::Environment* const kCoreApplication =
    testing::AddGlobalTestEnvironment(new CoreApplication);

}  // namespace
