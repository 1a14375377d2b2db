#include "engine/assets/resources.h"

#include <gmock/gmock.h>

#include "engine/scene/markup.h"
#include "support/test_assets.h"

namespace corvane::test {
namespace {

using engine::Markup;
using engine::Resources;

class ResourcesTest : public testing::Test, public TestAssets {};

// A parse is shared by whoever holds it, and no one holds it for them: once the last lets go, its memory goes with it,
// and the next load reads the file as it now is.
TEST_F(ResourcesTest, AParsedFileIsSharedWhileHeldAndLetGoAfter) {
  Write("notes/one.xml", R"(<Note text="first"/>)");
  std::shared_ptr<const Markup> held = Resources::LoadMarkup("notes/one");
  EXPECT_EQ(held->Get("text"), "first");
  EXPECT_EQ(Resources::LoadMarkup("notes/one"), held) << "loaded again while held, it is the same parse";

  Write("notes/one.xml", R"(<Note text="second"/>)");
  EXPECT_EQ(Resources::LoadMarkup("notes/one")->Get("text"), "first");
  const std::weak_ptr<const Markup> watched = held;
  held.reset();
  EXPECT_TRUE(watched.expired()) << "nothing keeps a parse that no one holds";
  EXPECT_EQ(Resources::LoadMarkup("notes/one")->Get("text"), "second");

  EXPECT_THROW((void)Resources::LoadMarkup("notes/missing"), std::runtime_error);
}

}  // namespace
}  // namespace corvane::test
