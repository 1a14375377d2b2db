/*
 * Checks how a material's pictures and their placements are reached, by shader name in code and by
 * attributes in a template. Setters and getters meet through the names, two of which stand for the
 * same main picture, while the detail picture keeps its own scale and offset. Names that are not
 * known throw and leave the material as it was.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/render/model_renderer.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

TEST(Material, PicturesAreSetAndReadByTheirShaderNamesEachWithAPlacementOfItsOwn) {
  Material material;
  const auto picture = Texture::Create(Bitmap(2, 2), "checks");
  material.SetTexture("_DetailAlbedoMap", picture);
  material.SetTextureScale("_DetailAlbedoMap", {8, 1});
  material.SetTextureOffset("_DetailAlbedoMap", {0.25f, -1});
  material.SetTextureOffset("_MainTex", {0.5f, 0});

  EXPECT_EQ(material.GetTexture("_DetailAlbedoMap"), picture);
  EXPECT_EQ(material.GetTextureScale("_DetailAlbedoMap"), glm::vec2(8, 1));
  EXPECT_EQ(material.GetTextureOffset("_DetailAlbedoMap"), glm::vec2(0.25f, -1));
  // Both names of the main picture are one picture, and it is not the detail.
  EXPECT_EQ(material.GetTextureOffset("_BaseMap"), glm::vec2(0.5f, 0));
  // Giving the main picture an offset does not give it a texture, and its scale stays at 1.
  EXPECT_EQ(material.GetTexture("_BaseMap"), nullptr);
  EXPECT_EQ(material.GetTextureScale("_MainTex"), glm::vec2(1));
}

TEST(Material, AnUnknownPictureNameIsRefusedAndChangesNothing) {
  Material material;
  // Names must match exactly, including case, and a name that belongs to no picture is refused by
  // the getter as well as the setters.
  for (const char* name : {"", "_DetailMask", "_detailalbedomap", "_BumpMap", "_Color"}) {
    EXPECT_THROW(material.GetTextureOffset(name), std::invalid_argument) << name;
    EXPECT_THROW(material.SetTextureOffset(name, {1, 1}), std::invalid_argument) << name;
    EXPECT_THROW(material.SetTextureScale(name, {2, 2}), std::invalid_argument) << name;
    EXPECT_THROW(material.SetTexture(name, Texture::SoftDisc()), std::invalid_argument) << name;
  }
  // Comparing with a fresh material shows that no refused call wrote anything before it threw.
  EXPECT_EQ(material, Material());
}

TEST(Material, ATemplateNamesABakedPictureThatRepeats) {
  test::TestEngine game{{64, 36}};
  const Material& material =
      game.Build(R"(<ModelRenderer model="quad" detail="lane_chevrons" detailScale="9 1" detailOffset="0.5 0"/>)")
          .GetComponent<ModelRenderer>()
          ->GetMaterial();
  // Stops the test here if the picture is missing, since the next lines dereference it.
  ASSERT_TRUE(material.DetailTexture);
  EXPECT_EQ(material.DetailTexture->Name(), "lane_chevrons");
  // A scale of 9 takes the texture coordinates well past 1, where only a repeating picture shows
  // its pattern again.
  EXPECT_TRUE(material.DetailTexture->Options().Repeat);
  EXPECT_EQ(material.DetailScale, glm::vec2(9, 1));
  EXPECT_EQ(material.DetailOffset, glm::vec2(0.5f, 0));
  EXPECT_EQ(material.MainTexture, nullptr);
}

}  // namespace
}  // namespace corvane::engine
