#include "server/frame/content.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/folders.h"
#include "server/frame/server_content.h"

namespace corvane::server {
namespace {

const std::filesystem::path Collections = CORVANE_SOURCE_DIR "/tests/server/fixtures/collections";

// Records of a collection that no client syncs are what the backend keeps of it; the documents as they stand come
// back from the file whenever they are asked for again, for records of another kind too.
TEST(Content, DocumentsOfACollectionReadAsRecordsStayAtHand) {
  const Content content(Collections);
  ASSERT_FALSE(IsSyncedCollection(FeatureInfo::Collection));
  const JsonArray documents = content.Raw(FeatureInfo::Collection).Documents;
  ASSERT_EQ(documents.size(), 2);

  const auto& features = content.All<FeatureInfo>(FeatureInfo::Collection);
  ASSERT_EQ(features.size(), 2);
  EXPECT_EQ(features[1].Name, "arena");
  EXPECT_FALSE(features[1].IsActive);

  EXPECT_EQ(content.Raw(FeatureInfo::Collection).Documents, documents);
  EXPECT_EQ(content.Raw(FeatureInfo::Collection).Version, 1);
  EXPECT_EQ(content.All<Json>(FeatureInfo::Collection), std::vector<Json>(documents.begin(), documents.end()));
  EXPECT_EQ(&content.All<FeatureInfo>(FeatureInfo::Collection), &features);
}

// A synced collection is sent as it stands, from what was read at the start: the file is not needed again, and its
// version is known without reading its documents.
TEST(Content, ASyncedCollectionIsSentAsItWasReadAtTheStart) {
  const platform::TemporaryFolder folder;
  std::filesystem::copy(Collections, folder.Path());
  const Content content(folder.Path());
  ASSERT_TRUE(IsSyncedCollection("LevelRequirements"));
  const Content::Collection read = content.Raw("LevelRequirements");
  ASSERT_EQ(read.Documents.size(), 4);
  EXPECT_EQ(read.Version, 5);

  std::filesystem::remove(folder / "LevelRequirements.json");
  std::filesystem::remove(folder / "Features.json");
  EXPECT_EQ(content.Raw("LevelRequirements").Documents, read.Documents);
  EXPECT_EQ(content.VersionOf("LevelRequirements"), 5);
  EXPECT_EQ(content.VersionOf("Unknown"), 0);
  EXPECT_TRUE(content.Raw("Unknown").Documents.empty());
  EXPECT_THROW((void)content.Raw(FeatureInfo::Collection), std::runtime_error)
      << "one that is read as records comes from its file";
}

TEST(Content, AFaultyFileStopsTheStartAndIsNamed) {
  const platform::TemporaryFolder folder;
  platform::WriteFileAtomically(folder / "Broken.json", R"({"version": 1, "documents": {}})");
  try {
    const Content content(folder.Path());
    FAIL() << "a faulty file was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("Broken.json"));
  }
}

}  // namespace
}  // namespace corvane::server
