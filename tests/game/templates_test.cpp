// Builds every template and scene without waking it. That alone checks their components, fields, ids, operations,
// colours and sprites; the terms are checked here.
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/scene/assembly.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace engine;

class TemplatesTest : public testing::Test, public TestEngine {
 protected:
  // The builder is called once per file and returns the roots it made, so one loop serves a
  // template with its single root and a scene with several. An exception thrown by the build or by
  // a check becomes a failure of that file alone, and the loop goes on with the next name.
  template <class Build>
  void CheckAll(std::string_view folder, Build build) {
    for (const std::string& name : Resources::List(folder, ".xml")) {
      // A fragment is complete only within the templates that include it.
      if (std::filesystem::path(name).filename().string().starts_with('_')) continue;
      SCOPED_TRACE(name);
      // Made anew for each name and before the build, so that errors logged by the build, the
      // destruction or the frame after it count against this name only.
      const LogCapture log;
      try {
        for (const Ref<SceneObject>& root : build(name)) {
          CheckTerms(*root);
          root->DestroyNow();
        }
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
      Frames();
      EXPECT_THAT(log.Texts(LogType::Error), testing::IsEmpty());
      EXPECT_THAT(log.Texts(LogType::Exception), testing::IsEmpty());
    }
  }

  static void CheckTerms(const SceneObject& root) {
    for (const Ref<LocalizedText>& text : root.GetComponentsInChildren<LocalizedText>(Inactive::Include)) {
      const std::string& term = text->Term();
      // An empty term passes, as a text may have none; texts on inactive objects are looked at as
      // well.
      EXPECT_TRUE(term.empty() || Localization::Get().HasTerm(term)) << text->Node().Path() << ": no term " << term;
    }
  }
};

TEST_F(TemplatesTest, EveryTemplateBuilds) {
  // Without this check an empty listing would let the test pass with nothing built.
  ASSERT_THAT(Resources::List("templates", ".xml"), testing::Not(testing::IsEmpty()));
  CheckAll("templates", [](const std::string& name) {
    return std::vector<Ref<SceneObject>>{Assembly::BuildTemplate(Blueprint::OfTemplate(name), nullptr)};
  });
}

TEST_F(TemplatesTest, EverySceneBuildsAndHasAnIndexOfItsOwn) {
  std::set<std::string> indices;
  CheckAll("scenes", [&](const std::string& name) {
    const std::string index = Resources::LoadMarkup("scenes/" + name)->Get("index");
    // An empty index skips the insert, so many scenes may go without one. Otherwise insert reports
    // false for an index already in the set, and the second scene to use it fails.
    EXPECT_TRUE(index.empty() || indices.insert(index).second) << "the index " << index << " is taken";
    return Assembly::BuildScene(Blueprint::OfScene(name), Scenes().Active());
  });
}

}  // namespace
}  // namespace corvane::test
