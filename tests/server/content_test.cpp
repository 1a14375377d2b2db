#include "server/frame/content.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvane::server
