#include "platform/shared_library.h"

#include <cstring>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "platform/folders.h"
#include "platform/secure_storage.h"
#include "platform/url.h"

namespace corvane::platform {
namespace {

using testing::HasSubstr;

bool IsMapped(const char* library) {
  void* handle = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) ::dlclose(handle);
  return handle != nullptr;
}

TEST(SharedLibraries, AMissingLibraryOrFunctionLeavesItUnusableAndSaysWhich) {
  using Length = SharedLibrary::Function<decltype(::strlen)>;
  SharedLibrary libc("libc.so.6");
  const Length length{libc, "strlen"};
  ASSERT_TRUE(libc.IsUsable()) << libc.Error();
  ASSERT_TRUE(length.IsFound());
  EXPECT_EQ(length("four"), 4U);

  const SharedLibrary::Function<void()> missing{libc, "no_such_function_anywhere"};
  EXPECT_FALSE(missing.IsFound());
  EXPECT_FALSE(libc.IsUsable());
  EXPECT_THAT(libc.Error(), HasSubstr("no_such_function_anywhere"));
  const Length again{libc, "strlen"};
  EXPECT_THAT(libc.Error(), HasSubstr("no_such_function_anywhere")) << "the first fault is the one told";

  SharedLibrary absent("libcorvane-absent.so.7");
  EXPECT_FALSE(absent.IsUsable());
  EXPECT_THAT(absent.Error(), HasSubstr("libcorvane-absent.so.7"));
  EXPECT_FALSE((Length{absent, "strlen"}.IsFound()));
}

// Each case runs in a fresh process, where nothing else has loaded the libraries yet.
TEST(SharedLibraries, TheHttpClientAndTheKeyringAreLoadedOnlyWhereTheirPathsStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr const char* Http = "libcurl.so.4";
  constexpr const char* Keyring = "libsecret-1.so.0";
  const auto exitsWith = [](bool passed) { std::exit(passed ? 0 : 1); };

  EXPECT_EXIT(exitsWith(!IsMapped(Http) && !IsMapped(Keyring)), testing::ExitedWithCode(0), "") << "at the start";
  EXPECT_EXIT(exitsWith(!Url::Parse("") && !IsMapped(Http)), testing::ExitedWithCode(0), "")
      << "an address left empty, as a deployment without a web clock has";
  EXPECT_EXIT(exitsWith(Url::Parse("https://example.org:8443/a")->Port == 8443 && IsMapped(Http)),
              testing::ExitedWithCode(0), "")
      << "an address read";
  const auto inFile = [] {
    const TemporaryFolder folder;
    OpenSecureFile(folder.Path())->Write("login", "secret");
    return OpenSecureFile(folder.Path())->Read("login") == "secret" && !IsMapped(Keyring);
  };
  EXPECT_EXIT(exitsWith(inFile()), testing::ExitedWithCode(0), "") << "secrets kept in a file";
  const auto onDesktop = [] {
    const TemporaryFolder folder;
    static_cast<void>(OpenDesktopSecureStorage(folder.Path(), "installation"));
    return IsMapped(Keyring);
  };
  EXPECT_EXIT(exitsWith(onDesktop()), testing::ExitedWithCode(0), "") << "a first start on a desktop asks the keyring";
}

}  // namespace
}  // namespace corvane::platform
