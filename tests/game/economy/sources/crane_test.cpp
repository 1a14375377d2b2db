#include <gtest/gtest.h>

#include "core/time.h"
#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/transform.h"
#include "support/test_project.h"

namespace corvane::economy {
namespace {

TEST(CraneTest, TravelsToItsFirstStopThroughTheTablesFloatWaitsAndComesBack) {
  test::TestProject project;
  Time::SetScale(1);
  engine::SceneObject& scene = project.Build(R"(<Object>
      <ModelRenderer id="table" model="source_table" with="Animator" Animator.controller="source_table"/>
      <SourceScene_CraneController anim="table" craneTravelTime="2"/></Object>)");
  auto& table = *scene.FindDescendant("table")->GetComponent<engine::ModelRenderer>();
  const auto& animator = *table.GetComponent<engine::Animator>();
  const Ref<engine::SceneObject> crane = table.FindNode("crane");
  ASSERT_TRUE(crane);
  const auto x = [&] { return crane->GetTransform().LocalPosition().x; };

  project.Seconds(2.05);
  EXPECT_NEAR(animator.GetFloat("CraneMovement"), 0.8f, 0.01f);
  // The table's animator poses the joint from the float, somewhere short of the rail's end at 0.
  EXPECT_GT(x(), -5);
  EXPECT_LT(x(), -0.05f);
  // It waits a second at its stop, then takes as long again to go back.
  project.Seconds(0.9);
  EXPECT_NEAR(animator.GetFloat("CraneMovement"), 0.8f, 0.01f);
  project.Seconds(2.2);
  EXPECT_NEAR(animator.GetFloat("CraneMovement"), 0, 0.01f);
  EXPECT_NEAR(x(), -5, 0.05f);
}

}  // namespace
}  // namespace corvane::economy
