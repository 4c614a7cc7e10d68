// The window programs read the font configuration on another core while Qt starts.
// Qt takes the launcher's startup notice out of the environment meanwhile, which must
// move no variable that the reading thread may be looking for.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "qtbridge/FontConfiguration.h"

extern char** environ;

namespace {

std::vector<std::string> Sorted(std::vector<std::string> entries) {
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<std::string> Environment() {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
  return entries;
}

struct NoticeCase {
  const char* label;
  std::vector<std::string> notices;  // set in this order, before a variable of ours
};

void PrintTo(const NoticeCase& notice, std::ostream* out) { *out << notice.label; }

class StartupNoticeTest : public testing::TestWithParam<NoticeCase> {
 protected:
  void TearDown() override {
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "DISPLAYTOOLS_LATER"})
      unsetenv(name);
  }
};

TEST_P(StartupNoticeTest, GoesLastSoThatTakingItOutMovesNoOtherVariable) {
  const std::vector<std::string>& notices = GetParam().notices;
  for (const std::string& name : notices) setenv(name.c_str(), "launcher-42", 1);
  setenv("DISPLAYTOOLS_LATER", "1", 1);
  const std::vector<std::string> before = Sorted(Environment());

  PutStartupNoticeLastInEnvironment();

  const std::vector<std::string> after = Environment();
  EXPECT_EQ(Sorted(after), before);
  const std::size_t others = after.size() - notices.size();
  for (std::size_t place = others; place < after.size(); ++place) {
    EXPECT_TRUE(std::any_of(notices.begin(), notices.end(), [&](const std::string& name) {
      return after[place] == name + "=launcher-42";
    })) << after[place];
  }

  // Taken out as Qt and GTK take them, they leave every other variable in its place.
  const std::vector<char*> places(environ, environ + others);
  for (const std::string& name : notices) unsetenv(name.c_str());
  EXPECT_EQ(std::vector<char*>(environ, environ + others), places);
  EXPECT_EQ(environ[others], nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, StartupNoticeTest,
    testing::Values(NoticeCase{"none", {}}, NoticeCase{"x11", {"DESKTOP_STARTUP_ID"}},
                    NoticeCase{"wayland", {"XDG_ACTIVATION_TOKEN"}},
                    NoticeCase{"both", {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}}),
    [](const testing::TestParamInfo<NoticeCase>& notice) {
      return std::string(notice.param.label);
    });

// fontconfig's configuration in use, from the fontconfig that Qt GUI has loaded.
void* CurrentFontConfiguration() {
  using Current = void* (*)();
  const auto current = reinterpret_cast<Current>(dlsym(RTLD_DEFAULT, "FcConfigGetCurrent"));
  return current ? current() : nullptr;
}

// Qt goes on with the configuration read beforehand instead of reading its own.
TEST(FontConfigurationReadingTest, QtFindsTheConfigurationRead) {
  FontConfigurationReading reading;
  reading.Wait();
  void* const read = CurrentFontConfiguration();
  ASSERT_NE(read, nullptr);
  int argc = 1;
  char name[] = "font_configuration_test";
  char* argv[] = {name, nullptr};
  const QGuiApplication application(argc, argv);
  EXPECT_FALSE(QFontDatabase::families().isEmpty());
  EXPECT_EQ(CurrentFontConfiguration(), read);
}

}  // namespace
