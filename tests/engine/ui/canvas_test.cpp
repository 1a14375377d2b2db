#include "engine/ui/canvas.h"

#include <functional>

#include "engine/render/render_system.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_fixture.h"

namespace corvane::engine {
namespace {

class Canvases : public UiTest {
 protected:
  static const DrawList& Painted() { return *GetSystem<CanvasSystem>().DrawLists().at(0).List; }

  /// How far the painted triangles reach along `axis`.
  static float Reach(Axis axis) {
    float most = -1e9f;
    for (const auto& vertex : Painted().Vertices()) most = std::max(most, vertex.Position[axis]);
    return most;
  }

  /// The pixels that are drawn, each counted by its opacity.
  static float Coverage() {
    const auto vertices = Painted().Vertices();
    const auto indices = Painted().Indices();
    float total = 0;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
      const auto &a = vertices[indices[first]], &b = vertices[indices[first + 1]], &c = vertices[indices[first + 2]];
      const glm::vec2 u = b.Position - a.Position, v = c.Position - a.Position;
      total += std::abs(u.x * v.y - u.y * v.x) / 2 * (a.Tint.A + b.Tint.A + c.Tint.A) / (3 * 255);
    }
    return total;
  }
};

TEST_F(Canvases, ShapesAndFillsCoverTheirArea) {
  const std::pair<std::string_view, float> cases[]{
      {"", 10000},
      {"cut='20'", 9600},
      {"form='Circle'", 7854},
      {"fill='clear' line='white' lineWidth='2'", 784},
      {"fillAmount='0.25'", 2500},
      {"fillAmount='0.25' fillMethod='Down'", 2500},
      {"form='Circle' fillAmount='0.3' fillMethod='Clockwise'", 2356},
      {"form='Circle' fillAmount='0.8' fillMethod='Anticlockwise'", 6283},
      {"GradientEffect.gradient='white | 0 1 0'", 5000},
  };
  for (const auto& [attributes, area] : cases) {
    Show(fmt::format("<Shape size='100' {}/>", attributes));
    EXPECT_NEAR(Coverage(), area, area / 50) << attributes;
    Root->DestroyNow();
  }
}

TEST_F(Canvases, OnlyVisibleChangesRepaint) {
  Show(R"(<Shape id="shown"/>
          <CanvasGroup id="faded" alpha="0"><Shape id="a"/></CanvasGroup>
          <CanvasGroup id="parked"><Shape id="b"/></CanvasGroup>
          <Canvas id="off" enabled="false"><Shape id="c"/></Canvas>)");
  Get("parked").SetAnchoredPosition({5000, 0});
  const auto revision = Painted().Revision();
  EXPECT_EQ(HitAt({10, 10}), "shown");

  for (const auto* id : {"a", "b", "c"}) {
    Get<Shape>(id).SetColor(Color::Red);
    Get(id).SetWidth(2000);
  }
  Engine.Frames();
  EXPECT_EQ(Painted().Revision(), revision);

  Get<CanvasGroup>("faded").SetAlpha(1);
  EXPECT_EQ(Painted().Vertices().back().Tint, Color32(Color::Red));
  EXPECT_EQ(HitAt({10, 10}), "a");
  Get("parked").SetAnchoredPosition({0, 0});
  EXPECT_EQ(HitAt({10, 10}), "b");
  Get<Canvas>("off").SetEnabled(true);
  EXPECT_EQ(HitAt({10, 10}), "c");
  Get("c").Node().DestroyNow();
  Get<CanvasGroup>("parked").SetBlocksRaycasts(false);
  EXPECT_EQ(HitAt({10, 10}), "a");
}

// A tree that is put away lets its meshes go, shapes and text alike, and paints the same when it is back.
TEST_F(Canvases, ATreePutAwayLetsItsMeshesGoAndPaintsTheSameWhenBack) {
  Show(R"(<CanvasGroup id="panel">
            <Shape id="shape" size="80 40" form="Circle" line="white" lineWidth="2"/>
            <Label id="label" at="tl 10 50" size="200 40" text="Forty-two"/>
          </CanvasGroup>)");
  const std::vector<DrawList::Vertex> shown(Painted().Vertices().begin(), Painted().Vertices().end());
  ASSERT_FALSE(shown.empty());

  Get("panel").SetAnchoredPosition({5000, 0});
  Engine.Frames();
  ReleaseMeshes(Get("panel").Node());
  for (const auto* id : {"shape", "label"}) EXPECT_FALSE(Get<Graphic>(id).HoldsMesh()) << id;

  Get("panel").SetAnchoredPosition({0, 0});
  const std::vector<DrawList::Vertex> back(Painted().Vertices().begin(), Painted().Vertices().end());
  EXPECT_EQ(back, shown);
  for (const auto* id : {"shape", "label"}) EXPECT_TRUE(Get<Graphic>(id).HoldsMesh()) << id;
}

TEST_F(Canvases, AFillPaintsAgainOnlyWhenItsEdgePassesAPixelCentre) {
  // Bars 100 pixels long with their far edges at 50 pixels: 0.503 stays short of the next centre, 0.507 passes it.
  const std::tuple<std::string_view, float, float, bool> cases[]{
      {"Right", 0.503f, 0.507f, true}, {"Left", 0.497f, 0.493f, true},      {"Up", 0.503f, 0.507f, true},
      {"Down", 0.497f, 0.493f, true},  {"Clockwise", 0.5001f, 0.6f, false},
  };
  for (const auto& [method, within, past, byPixels] : cases) {
    Show(fmt::format("<Shape id='bar' at='bl' size='100' fillAmount='0.5' fillMethod='{}'/>", method));
    auto revision = Painted().Revision();
    Get<Shape>("bar").SetFillAmount(within);
    Engine.Frames();
    EXPECT_EQ(Painted().Revision() == revision, byPixels) << method;
    revision = Painted().Revision();
    Get<Shape>("bar").SetFillAmount(past);
    Engine.Frames();
    EXPECT_NE(Painted().Revision(), revision) << method;
    Root->DestroyNow();
  }

  // A change that was not painted is not lost: the next painting, for whatever cause, shows it.
  Show("<Shape id='bar' at='bl' size='100 20' fillAmount='0.5'/>");
  EXPECT_NEAR(Reach(Horizontal), 50, 0.01f);
  Get<Shape>("bar").SetFillAmount(0.503f);
  Engine.Frames();
  EXPECT_NEAR(Reach(Horizontal), 50, 0.01f);
  Get<Shape>("bar").SetColor(Color::Red);
  Engine.Frames();
  EXPECT_NEAR(Reach(Horizontal), 50.3f, 0.01f);
}

TEST_F(Canvases, ADrainingBarShowsTheSamePixelsAsOnePaintedAnew) {
  // As a squad's totals bar: a framed well, and a trail inside that drains towards the middle of the screen.
  Show(R"(<Shape id="well" at="tl 13 7" size="491 18" fill="#203040" line="#8090A0" lineWidth="1" radius="6">
            <Shape id="trail" margin="2" color="#FFE0A0" radius="4" fillMethod="Left"/>
          </Shape>)");
  Shape& trail = Get<Shape>("trail");
  auto& renders = GetSystem<RenderSystem>();
  int unpainted = 0;
  for (float amount = 0.6f; amount > 0.55f; amount -= 0.0007f) {
    const auto revision = Painted().Revision();
    trail.SetFillAmount(amount);
    Engine.Frames();
    if (Painted().Revision() != revision) continue;
    ++unpainted;
    const Bitmap kept = renders.TakePicture();
    const glm::vec2 at = Get("well").AnchoredPosition();
    Get("well").SetAnchoredPosition(at + glm::vec2(1, 0));
    Engine.Frames();
    Get("well").SetAnchoredPosition(at);
    Engine.Frames();
    ASSERT_NE(Painted().Revision(), revision);
    ASSERT_TRUE(renders.TakePicture().Pixels == kept.Pixels) << amount;
  }
  EXPECT_GT(unpainted, 20);
}

TEST_F(Canvases, ALayerThatMovesLeavesTheStillLayersPainted) {
  Show(R"(<Object id="holder"><Canvas id="moving" overrideSorting="true" order="-1"><Shape id="card"/></Canvas></Object>
          <Shape id="still"/>)");
  const auto revisionOf = [](int order) {
    for (const auto& [list, layer] : GetSystem<CanvasSystem>().DrawLists())
      if (layer == order) return list->Revision();
    ADD_FAILURE() << "no layer " << order;
    return uint64_t{0};
  };
  const auto still = revisionOf(0);
  auto moving = revisionOf(-1);

  // A change in the lifted layer, of its own pictures or of where its canvas stands, repaints that layer alone.
  const std::pair<std::string_view, std::function<void()>> changes[]{
      {"moved", [&] { Get("card").SetAnchoredPosition({40, 0}); }},
      {"recoloured", [&] { Get<Shape>("card").SetColor(Color::Red); }},
      {"its canvas moved", [&] { Get("moving").SetAnchoredPosition({0, 30}); }},
  };
  for (const auto& [change, apply] : changes) {
    apply();
    Engine.Frames();
    EXPECT_NE(revisionOf(-1), moving) << change;
    EXPECT_EQ(revisionOf(0), still) << change;
    moving = revisionOf(-1);
  }

  Get<Shape>("still").SetColor(Color::Red);
  Engine.Frames();
  EXPECT_NE(revisionOf(0), still);
  EXPECT_EQ(revisionOf(-1), moving);

  // A move in the still layer that carries the lifted one along repaints it too.
  Get("holder").SetAnchoredPosition({10, 0});
  Engine.Frames();
  EXPECT_NE(revisionOf(-1), moving);
}

// After each change only the walks that it touched are taken again: what they keep paints and takes pointers as a
// collection of the whole tree anew does. The changes follow one another, each from the state the last left.
TEST_F(Canvases, AKeptCollectionPaintsAsOneCollectedWhole) {
  Show(R"(<Object id="holder" at="tl 20 20" size="600 500">
            <CanvasGroup id="group" size="*">
              <Mask id="mask" size="*">
                <Shape id="before" at="tl" size="40"/>
                <Canvas id="lifted" overrideSorting="true" order="5" at="tl 30 30" size="300">
                  <Shape id="inLifted" at="tl" size="50"/>
                  <Canvas id="nested" overrideSorting="true" order="7" at="tl 60 0" size="100">
                    <Shape id="deep" at="tl" size="30"/>
                  </Canvas>
                  <Shape id="after" at="tl 0 60" size="20"/>
                </Canvas>
              </Mask>
            </CanvasGroup>
          </Object>
          <Canvas id="beside" overrideSorting="true" at="tl 700 20" size="100"><Shape id="inBeside" size="40"/></Canvas>
          <Shape id="still" at="tl 700 200" size="60"/>
          <Canvas id="plain" at="tl 700 300" size="100"><Shape id="inPlain" size="40"/></Canvas>)");
  const auto paintsAsWhole = [&] {
    std::vector<std::tuple<int, std::vector<DrawList::Vertex>, std::vector<uint32_t>>> kept, whole;
    for (const auto& [list, order] : GetSystem<CanvasSystem>().DrawLists())
      kept.emplace_back(order, std::vector(list->Vertices().begin(), list->Vertices().end()),
                        std::vector(list->Indices().begin(), list->Indices().end()));
    std::vector<std::tuple<std::string, Rect, bool>> keptItems, wholeItems;
    for (const CanvasItem& item : GetSystem<CanvasSystem>().VisibleItems())
      keptItems.emplace_back(item.Owner->Name(), item.Visible, item.TakesPointer);

    CanvasContents fresh;
    fresh.Paint(*Root->GetComponent<Canvas>());
    for (auto& [order, layer] : fresh.Layers()) {
      whole.emplace_back(order, std::vector(layer.List.Vertices().begin(), layer.List.Vertices().end()),
                         std::vector(layer.List.Indices().begin(), layer.List.Indices().end()));
      for (const CanvasItem& item : layer.Items) {
        if (!item.Visible.IsEmpty()) wholeItems.emplace_back(item.Owner->Name(), item.Visible, item.TakesPointer);
      }
    }
    return kept == whole && keptItems == wholeItems;
  };
  ASSERT_TRUE(paintsAsWhole());

  const std::pair<std::string_view, std::function<void()>> changes[]{
      {"a picture in a part within a part", [&] { Get<Shape>("deep").SetColor(Color::Red); }},
      {"a move within a part within a part", [&] { Get("deep").SetAnchoredPosition({5, -5}); }},
      {"an ancestor of the parts moves", [&] { Get("holder").SetAnchoredPosition({40, -30}); }},
      {"an ancestor's group fades", [&] { Get<CanvasGroup>("group").SetAlpha(0.5f); }},
      {"an ancestor's group stops taking pointers", [&] { Get<CanvasGroup>("group").SetBlocksRaycasts(false); }},
      {"an ancestor's mask narrows", [&] { Get("mask").SetWidth(100); }},
      {"a lifted canvas moves", [&] { Get("lifted").SetAnchoredPosition({50, -40}); }},
      {"a part's canvas stops sorting on its own", [&] { Get<Canvas>("nested").SetOverrideSorting(false); }},
      {"and sorts on its own again", [&] { Get<Canvas>("nested").SetOverrideSorting(true); }},
      {"a part takes the order of the part around it", [&] { Get<Canvas>("nested").SetSortingOrder(5); }},
      {"and of the root", [&] { Get<Canvas>("nested").SetSortingOrder(0); }},
      {"a plain canvas starts sorting on its own",
       [&] {
         Get<Canvas>("plain").SetOverrideSorting(true);
         Get<Canvas>("plain").SetSortingOrder(3);
       }},
      {"a part's canvas is turned off", [&] { Get<Canvas>("lifted").SetEnabled(false); }},
      {"and on", [&] { Get<Canvas>("lifted").SetEnabled(true); }},
      {"a part's object is turned off", [&] { Get("nested").Node().SetActive(false); }},
      {"a picture changes under it while it is off", [&] { Get<Shape>("deep").SetColor(Color::Blue); }},
      {"and it is on", [&] { Get("nested").Node().SetActive(true); }},
      {"an ancestor's group hides the parts", [&] { Get<CanvasGroup>("group").SetAlpha(0); }},
      {"a picture changes while they are hidden", [&] { Get<Shape>("inLifted").SetColor(Color::Green); }},
      {"and the group shows them", [&] { Get<CanvasGroup>("group").SetAlpha(1); }},
      {"a part moves off the screen", [&] { Get("beside").SetAnchoredPosition({5000, 0}); }},
      {"and back", [&] { Get("beside").SetAnchoredPosition({700, -20}); }},
      {"a part goes", [&] { Get("beside").Node().DestroyNow(); }},
      {"a picture outside every part", [&] { Get<Shape>("still").SetColor(Color::Red); }},
      {"a part comes",
       [&] {
         Engine.Build("<Canvas overrideSorting='true' order='5'><Shape id='late' size='10'/></Canvas>",
                      Get("still").Node());
       }},
  };
  for (const auto& [change, apply] : changes) {
    apply();
    Engine.Frames();
    EXPECT_TRUE(paintsAsWhole()) << change;
  }
}

TEST_F(Canvases, MasksCutDrawingAndHitsUntilACanvasIsLifted) {
  Show(R"(<Mask at="tl" size="100"><Canvas id="lift"><Shape id="inner" at="tl" size="300"/></Canvas></Mask>)");
  EXPECT_NEAR(Coverage(), 10000, 100);
  EXPECT_EQ(HitAt({50, 50}), "inner");
  EXPECT_EQ(HitAt({200, 200}), "");

  Engine.Build("<Canvas order='10'><Shape id='dim'/></Canvas>");
  EXPECT_EQ(HitAt({50, 50}), "dim");
  Get<Canvas>("lift").SetOverrideSorting(true);
  Get<Canvas>("lift").SetSortingOrder(11);
  EXPECT_EQ(HitAt({200, 200}), "inner");
  EXPECT_EQ(GetSystem<CanvasSystem>().VisibleItems().back().Owner->Name(), "inner");
}

}  // namespace
}  // namespace corvane::engine
