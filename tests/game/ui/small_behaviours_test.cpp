/*
 * Checks small behaviours of input panels, labels, buttons and textures by driving them as a
 * player would, with taps, pointer moves and focus changes at screen positions. Tests built with
 * the fixture make their scene from markup, and their coordinates depend on a screen 1280 by 720.
 * Frames are run where a component reacts in its update, and left out where the change must show
 * at once. The last test calls a plain function with a table of cases.
 */
#include <gtest/gtest.h>

#include "engine/render/model_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/transform.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/theme_shapes.h"
#include "engine/ui/ui_fixture.h"
#include "game/ui/controls/button_meta.h"
#include "game/ui/header/xp_bar.h"
#include "game/ui/kelmar_button.h"

namespace corvane::ui {
namespace {

using namespace engine;

class SmallBehavioursTest : public UiTest {};

TEST_F(SmallBehavioursTest, AFocusedFieldLiftsItsPanelByAQuarterOfTheScreenAndLettingGoBringsItBack) {
  Show(R"(<Object id="panel" at="c 0 100" size="400 300" with="FocusInputField" userName="name" password="secret">
            <TextField id="name" at="t" size="* 56"/><TextField id="secret" at="b" size="* 56"/>
          </Object>)");
  const Rect resting = Box("panel");
  // Hits the upper field: its middle is 28 below the panel's top edge, half of its height of 56.
  Tap({640, 480 - 150 + 28});
  Engine.Frames();
  // Without a keyboard on the screen nothing moves.
  EXPECT_EQ(Box("panel").Y, resting.Y);
  // Focus is dropped first, so that the next tap is a fresh focus made with the keyboard present.
  Get<InputField>("name").Unfocus();
  Window::Current()->SetHasScreenKeyboard(true);
  Tap({640, 480 - 150 + 28});
  ASSERT_TRUE(Get<InputField>("name").IsFocused());
  Engine.Frames();
  // A quarter of a screen 720 tall is 180, and a smaller Y is higher up.
  EXPECT_EQ(Box("panel").Y, resting.Y - 180);
  // Moving to the other field keeps it lifted, once.
  Tap({640, 480 + 150 - 28 - 180});
  // The tap had to allow for the lift: the lower field rests at 480 + 150 - 28 = 602 and is now at
  // 422.
  ASSERT_TRUE(Get<InputField>("secret").IsFocused());
  Engine.Frames();
  EXPECT_EQ(Box("panel").Y, resting.Y - 180);
  Get<InputField>("secret").Unfocus();
  Engine.Frames();
  EXPECT_EQ(Box("panel").Y, resting.Y);
  // The keyboard setting belongs to the window and not to this scene, so it is put back to no
  // value here.
  Window::Current()->SetHasScreenKeyboard(std::nullopt);
}

TEST_F(SmallBehavioursTest, WeightedTextWinsBackItsWeight) {
  Show(R"(<Label id="caption" text="Hello" with="WeightedText" WeightedText.weight="Bold"/>)");
  auto& label = Get<Label>("caption");
  EXPECT_EQ(label.Weight(), FontWeight::Bold);
  label.SetWeight(FontWeight::Regular);
  // Other code may set another weight, and the component must put its own back within one frame.
  Engine.Frames();
  EXPECT_EQ(label.Weight(), FontWeight::Bold);
}

TEST_F(SmallBehavioursTest, ButtonMetaGivesTheButtonItsOwnFacesAndSquaresItWithoutText) {
  Show(
      R"(<Pressable id="meta" size="120 48" Shape.shape="button" with="ButtonMeta" usesCustomBackgroundSprites="true" isWithText="false"
                     label="caption">
            <backgroundSprites active="buttonGood" highlighted="buttonAccent" disabled="buttonDisabled"/>
            <Label id="caption" text="Go"/>
          </Pressable>)");
  auto& button = Get<KelmarButton>("meta");
  EXPECT_EQ(button.GetImage()->GetSprite(), ThemeShape("buttonGood"));
  // Without text the button becomes a square as wide as it was, so its height goes from 48 to 120,
  // and the caption is switched off.
  EXPECT_EQ(Box("meta").Height, 120);
  EXPECT_FALSE(Get<Label>("caption").Node().ActiveSelf());

  int updates = 0;
  Get<ButtonMeta>("meta").OnUpdatingButtonMeta += {Root, [&] { ++updates; }};
  // The change goes in through ButtonMeta and must reach the button beside it, announcing the
  // update exactly once.
  Get<ButtonMeta>("meta").SetInteractable(false);
  Engine.Frames();
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(button.Interactable());
  // The disabled face comes as an override, which leaves the image's own sprite in place to go
  // back to.
  EXPECT_EQ(button.GetImage()->OverrideSprite(), ThemeShape("buttonDisabled"));
}

TEST_F(SmallBehavioursTest, AControlSwapsTheSpritesItsTemplateGivesAndGoesBackToItsOwn) {
  Show(R"(<Button id="it" at="tl" size="100" with="Shape" shape="buttonGood" highlightedSprite="buttonAccent"
                   disabledSprite="buttonDisabled"/>
          <Button id="plain" at="tr" size="100" with="Shape" shape="buttonGood"/>)");
  auto& button = Get<Button>("it");
  const Image& image = *button.GetImage();
  const Sprite own = image.GetSprite();
  ASSERT_TRUE(own);
  EXPECT_FALSE(image.OverrideSprite());

  // The pointer lands in the middle of the 100 by 100 button in the top left corner.
  Move({50, 50});
  EXPECT_EQ(image.ActiveSprite(), ThemeShape("buttonAccent"));
  // The pointer still hovers over the button, so this also shows that disabled wins over
  // highlighted.
  button.SetInteractable(false);
  EXPECT_EQ(image.ActiveSprite(), ThemeShape("buttonDisabled"));
  // Pressed and selected have no sprite of their own here, so the image shows its own.
  button.SetInteractable(true);
  // Enabled again under the pointer, the button would be highlighted, so the pointer has to leave
  // before the own sprite can show.
  Move({640, 400});
  EXPECT_FALSE(image.OverrideSprite());
  EXPECT_EQ(image.ActiveSprite(), own);

  // One without a swap keeps its sprite in every state, and greys when switched off.
  auto& plain = Get<Button>("plain");
  // The second button spans x from 1180 to 1280, so this hovers over it before it is disabled.
  Move({1230, 50});
  plain.SetInteractable(false);
  EXPECT_EQ(plain.GetImage()->ActiveSprite(), own);
  EXPECT_FALSE(plain.GetImage()->OverrideSprite());
}

TEST_F(SmallBehavioursTest, AScrollingTextureSlidesByItsSpeedAndDirection) {
  Root = Engine.Build(R"(<Object with="ScrollingTexture" scrollDirection="0 2" scrollSpeed="0.5" model="quad"/>)");
  Engine.Seconds(1);
  const Material& surface = Root->GetComponent<ModelRenderer>()->GetMaterial();
  const glm::vec2 offset = surface.GetTextureOffset("_DetailAlbedoMap");
  EXPECT_NEAR(offset.x, 0, 1e-4);
  // Direction 2 times speed 0.5 over one second gives an offset of 1. The wider tolerance leaves
  // room for the time being counted in whole frames.
  EXPECT_NEAR(offset.y, 1, 0.05);
  // The main picture stays where it was.
  EXPECT_EQ(surface.GetTextureOffset("_MainTex"), glm::vec2(0));
}

// Before a level-up arrives, the experience can run past what the level needs: the bar reads "80/80", never "105/80".
TEST(XpBarLabel, NeverReadsMoreThanItsEnd) {
  // Each row is experience, amount needed and amount shown. The last one has 0 needed, which means
  // no limit, so 900 stays 900 instead of being cut to 0.
  const std::array<std::array<std::int64_t, 3>, 4> cases{{{105, 80, 80}, {40, 80, 40}, {80, 80, 80}, {900, 0, 900}}};
  for (const auto& [experience, needed, shown] : cases) {
    EXPECT_EQ(ShownExperience(experience, needed), shown) << experience << "/" << needed;
  }
}

}  // namespace
}  // namespace corvane::ui
