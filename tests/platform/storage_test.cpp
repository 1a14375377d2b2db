#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"
#include "support/log_capture.h"

namespace corvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

bool IsOwnerOnly(const fs::path& path) {
  return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none;
}

TEST(Files, AWriteThatIsCutOffLeavesTheOldFileWhole) {
  const TemporaryFolder folder;
  const fs::path file = folder / "made/on/demand.txt";
  EXPECT_EQ(ReadFile(file), std::nullopt);
  WriteFileAtomically(file, "old");

  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  const rlimit full{100, before.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_THROW(WriteFileAtomically(file, std::string(1000, 'x')), FileError);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, AFileReadWholeTakesTheRoomOfItsBytesAndNoMore) {
  const TemporaryFolder folder;
  // Several of the pieces that a file is read in, and a part of one.
  std::string written(100'000, 'x');
  for (size_t i = 0; i < written.size(); i += 7) written[i] = static_cast<char>('a' + i % 26);
  WriteFileAtomically(folder / "long", written);
  const std::optional<std::string> read = ReadFile(folder / "long");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, written);
  EXPECT_EQ(read->capacity(), written.size());

  // A file that tells no size beforehand is read to its end all the same.
  const std::optional<std::string> status = ReadFile("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_THAT(*status, HasSubstr("Name:"));
}

TEST(Files, ALockIsExclusiveWhileItLives) {
  const TemporaryFolder folder;
  auto first = FileLock::TryAcquire(folder / "lock");
  EXPECT_TRUE(first);
  EXPECT_FALSE(FileLock::TryAcquire(folder / "lock"));
  first.reset();
  EXPECT_TRUE(FileLock::TryAcquire(folder / "lock"));
}

TEST(Folders, TheDataFolderFollowsTheOptionThenTheEnvironment) {
  const TemporaryFolder folder;
  ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
  EXPECT_EQ(OpenDataFolder(folder / "chosen"), folder / "chosen");
  EXPECT_EQ(OpenDataFolder(), folder / "xdg/corvane");
  EXPECT_TRUE(IsOwnerOnly(folder / "xdg/corvane"));
  ::unsetenv("XDG_DATA_HOME");

  WriteFileAtomically(folder / "file", "");
  EXPECT_THROW((void)OpenDataFolder(folder / "file/below"), FileError);
  EXPECT_TRUE(fs::is_directory(PackagedDataFolder() / "assets"));
}

TEST(Preferences, OutlastTheProcessAndKeepTheirKind) {
  const TemporaryFolder folder;
  {
    Preferences preferences(folder / "p.json");
    preferences.SetString("name", "Zoë \"Z\"");
    preferences.SetInt("count", -3);
    preferences.SetFloat("volume", 0.35F);
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
  }
  const Preferences preferences(folder / "p.json");
  EXPECT_EQ(preferences.GetString("name"), "Zoë \"Z\"");
  EXPECT_EQ(preferences.GetInt("count"), -3);
  EXPECT_EQ(preferences.GetFloat("volume"), 0.35F);
  EXPECT_FALSE(preferences.HasKey("gone"));
  EXPECT_EQ(preferences.GetInt("name", 7), 7);
  EXPECT_EQ(preferences.GetString("count", "none"), "none");
}

TEST(Preferences, TheFileEndsWithTheLatestOfManyQuickChanges) {
  const TemporaryFolder folder;
  Preferences preferences(folder / "p.json");
  for (int count = 0; count <= 200; ++count) preferences.SetInt("count", count);
  preferences.Flush();
  EXPECT_EQ(Preferences(folder / "p.json").GetInt("count"), 200);
  preferences.DeleteAll();
  preferences.Flush();
  EXPECT_FALSE(Preferences(folder / "p.json").HasKey("count"));
}

TEST(Preferences, ADamagedFileIsSetAsideReportedAndStartedAnew) {
  for (const std::string& damage :
       {std::string(R"({"count": 1)"), std::string("[1]"), std::string(), std::string(9999, '[')}) {
    const TemporaryFolder folder;
    const test::LogCapture log;
    WriteFileAtomically(folder / "p.json", damage);
    Preferences(folder / "p.json").SetInt("count", 2);
    EXPECT_EQ(Preferences(folder / "p.json").GetInt("count"), 2);
    EXPECT_EQ(ReadFile(folder / "p.json.damaged"), damage);
    EXPECT_THAT(log.Texts(LogType::Warning), testing::ElementsAre(HasSubstr("p.json is damaged")));
  }
}

TEST(SecureFile, KeepsSecretsEncipheredAndForTheOwnerOnly) {
  const TemporaryFolder folder;
  OpenSecureFile(folder.Path())->Write("cv_ada_email", "Tr0ub4dor");
  EXPECT_THAT(*ReadFile(folder / "secure.dat"), testing::AllOf(Not(HasSubstr("Tr0ub4dor")), Not(HasSubstr("ada_"))));
  EXPECT_TRUE(IsOwnerOnly(folder / "secure.dat") && IsOwnerOnly(folder / "secure.key"));

  const auto storage = OpenSecureFile(folder.Path());
  EXPECT_EQ(storage->Read("cv_ada_email"), "Tr0ub4dor");
  storage->Delete("cv_ada_email");
  EXPECT_EQ(OpenSecureFile(folder.Path())->Read("cv_ada_email"), "");
}

TEST(SecureFile, StartsAnewWhenTheStoreOrItsKeyIsDamaged) {
  for (const char* name : {"secure.dat", "secure.key"}) {
    const TemporaryFolder folder;
    const test::LogCapture log;
    OpenSecureFile(folder.Path())->Write("key", "old");
    WriteFileAtomically(folder / name, ReadFile(folder / name)->substr(1));

    EXPECT_EQ(OpenSecureFile(folder.Path())->Read("key"), "");
    EXPECT_TRUE(fs::exists(folder / "secure.dat.damaged"));
    OpenSecureFile(folder.Path())->Write("key", "new");
    EXPECT_EQ(OpenSecureFile(folder.Path())->Read("key"), "new");
  }
}

}  // namespace
}  // namespace corvane::platform
