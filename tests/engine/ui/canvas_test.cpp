/*
 * Checks what the canvas system paints, when it paints again, and which picture a pointer hits, by
 * building small trees from markup, changing them and reading the draw lists back. Revisions show
 * whether a list was painted again; vertices, batches and pictures show whether the result is
 * right. The longer tests compare a list that has been kept and patched with one made from nothing
 * out of the same tree, so the kept state may save work but not alter the result. In those tests
 * the changes build on one another, so the order of the table rows matters.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/effects.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_fixture.h"

namespace corvane::engine {
namespace {

// Helpers that measure the first of the system's draw lists. They fit trees whose pictures share
// one layer; tests with several layers look a list up by its sorting order instead.
class Canvases : public UiTest {
 protected:
  static const DrawList& Painted() { return *GetSystem<CanvasSystem>().DrawLists().at(0).List; }

  /// How far the painted triangles reach along `axis`.
  static float Reach(Axis axis) {
    // With no vertices this start value is what comes back, so an empty list fails a comparison
    // with a real edge instead of passing as 0.
    float most = -1e9f;
    for (const auto& vertex : Painted().Vertices()) most = std::max(most, vertex.Position[axis]);
    return most;
  }

  /// The pixels that are drawn, each counted by its opacity.
  static float Coverage() {
    // Sums triangle areas, each weighted by the mean opacity of its corners. A 100 by 100 opaque
    // square is two triangles of 5000 and gives 10000. Overlapping triangles count twice, and the
    // batches are not looked at, so a clip shows here only if it has cut the vertices themselves.
    const auto vertices = Painted().Vertices();
    const auto indices = Painted().Indices();
    float total = 0;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
      const auto &a = vertices[indices[first]], &b = vertices[indices[first + 1]], &c = vertices[indices[first + 2]];
      const glm::vec2 u = b.Position - a.Position, v = c.Position - a.Position;
      // Half the cross product of two sides is the area, and its absolute value makes the winding
      // irrelevant. The three opacities add up to at most 3 * 255, which brings the weight to
      // between 0 and 1.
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
    // The tolerance is 2 percent, wide enough for a circle made of straight edges yet narrow
    // enough to tell the cut square from the full one: 9600 may stray by 192, while the two differ
    // by 400.
    EXPECT_NEAR(Coverage(), area, area / 50) << attributes;
    // Coverage adds up the entire list, so the shape goes before the next one is measured.
    Root->DestroyNow();
  }
}

// Three ways of being out of sight are tried together: a group with no opacity, a place beyond the
// screen and a canvas that is off. Changes below them must leave the list alone, yet show once the
// picture comes into sight.
TEST_F(Canvases, OnlyVisibleChangesRepaint) {
  Show(R"(<Shape id="shown"/>
          <CanvasGroup id="faded" alpha="0"><Shape id="a"/></CanvasGroup>
          <CanvasGroup id="parked"><Shape id="b"/></CanvasGroup>
          <Canvas id="off" enabled="false"><Shape id="c"/></Canvas>)");
  Get("parked").SetAnchoredPosition({5000, 0});
  // Taken after the group was parked, so that its move is not counted among the changes that
  // follow.
  const auto revision = Painted().Revision();
  EXPECT_EQ(HitAt({10, 10}), "shown");

  for (const auto* id : {"a", "b", "c"}) {
    Get<Shape>(id).SetColor(Color::Red);
    // Even 2000 wide, "b" stays out of sight: its group stands 5000 to the right and the screen is
    // 1280 wide.
    Get(id).SetWidth(2000);
  }
  Engine.Frames();
  EXPECT_EQ(Painted().Revision(), revision);

  Get<CanvasGroup>("faded").SetAlpha(1);
  // No frame runs between the change and this line, so reading the lists has to bring them up to
  // date. The last vertex belongs to "a", since "b" is still off the screen and the canvas of "c"
  // is off, and its red was set while it was hidden.
  EXPECT_EQ(Painted().Vertices().back().Tint, Color32(Color::Red));
  // Later siblings lie on top, so as "a", "b" and "c" come into sight in turn, each takes the same
  // point from the one before.
  EXPECT_EQ(HitAt({10, 10}), "a");
  Get("parked").SetAnchoredPosition({0, 0});
  EXPECT_EQ(HitAt({10, 10}), "b");
  Get<Canvas>("off").SetEnabled(true);
  EXPECT_EQ(HitAt({10, 10}), "c");
  Get("c").Node().DestroyNow();
  // The group still paints "b" but lets pointers through, so the hit falls to "a" below it.
  Get<CanvasGroup>("parked").SetBlocksRaycasts(false);
  EXPECT_EQ(HitAt({10, 10}), "a");
}

// A tree that is put away lets its meshes go, shapes and text alike, and paints the same when it is back.
TEST_F(Canvases, ATreePutAwayLetsItsMeshesGoAndPaintsTheSameWhenBack) {
  Show(R"(<CanvasGroup id="panel">
            <Shape id="shape" size="80 40" form="Circle" line="white" lineWidth="2"/>
            <Label id="label" at="tl 10 50" size="200 40" text="Forty-two"/>
          </CanvasGroup>)");
  // A copy, because the list itself is painted again before the two are compared.
  const std::vector<DrawList::Vertex> shown(Painted().Vertices().begin(), Painted().Vertices().end());
  // Two empty lists would compare equal below and prove nothing.
  ASSERT_FALSE(shown.empty());

  Get("panel").SetAnchoredPosition({5000, 0});
  Engine.Frames();
  ReleaseMeshes(Get("panel").Node());
  // Both are reached through Graphic, so shapes and text answer for their meshes in the same way.
  for (const auto* id : {"shape", "label"}) EXPECT_FALSE(Get<Graphic>(id).HoldsMesh()) << id;

  Get("panel").SetAnchoredPosition({0, 0});
  const std::vector<DrawList::Vertex> back(Painted().Vertices().begin(), Painted().Vertices().end());
  // The comparison is exact, so a mesh built a second time has to match the first to the last
  // digit.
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
    // Read again because the clockwise row has painted by now; the other rows still hold the list
    // painted at 0.5.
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
  // The shape already has the new amount while the list still shows the old one: 50.3 is short of
  // the centre at 50.5, so the vertices stay as painted.
  EXPECT_NEAR(Reach(Horizontal), 50, 0.01f);
  Get<Shape>("bar").SetColor(Color::Red);
  Engine.Frames();
  // The colour caused this painting, but it takes up the waiting fill amount too.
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
  // The trail is 491 less two margins of 2, so 487 wide, and a step of 0.0007 moves its edge by
  // about 0.34 pixels. Roughly two steps in three therefore pass no pixel centre and should leave
  // the list as it is.
  for (float amount = 0.6f; amount > 0.55f; amount -= 0.0007f) {
    const auto revision = Painted().Revision();
    trail.SetFillAmount(amount);
    Engine.Frames();
    // Steps that did paint have nothing to compare; what matters is a list kept although the
    // amount changed.
    if (Painted().Revision() != revision) continue;
    ++unpainted;
    // Taken before anything else moves, while the screen still comes from the list painted for an
    // earlier amount.
    const Bitmap kept = renders.TakePicture();
    const glm::vec2 at = Get("well").AnchoredPosition();
    // Moving the well by a pixel and back, with a frame at each place, has the list painted again
    // with the present amount in the very place it had before.
    Get("well").SetAnchoredPosition(at + glm::vec2(1, 0));
    Engine.Frames();
    Get("well").SetAnchoredPosition(at);
    Engine.Frames();
    // Without a new painting the picture would be compared with itself.
    ASSERT_NE(Painted().Revision(), revision);
    ASSERT_TRUE(renders.TakePicture().Pixels == kept.Pixels) << amount;
  }
  // Guards against a loop that passes because each step painted and none was compared.
  EXPECT_GT(unpainted, 20);
}

TEST_F(Canvases, ALayerThatMovesLeavesTheStillLayersPainted) {
  Show(R"(<Object id="holder"><Canvas id="moving" overrideSorting="true" order="-1"><Shape id="card"/></Canvas></Object>
          <Shape id="still"/>)");
  // Finds a layer by its sorting order, since its position among the lists depends on which other
  // layers exist.
  const auto revisionOf = [](int order) {
    for (const auto& [list, layer] : GetSystem<CanvasSystem>().DrawLists())
      if (layer == order) return list->Revision();
    // Assertions that end a test return without a value, which a function returning a number
    // cannot do, so the failure is recorded and 0 goes back.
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
    // The next change is measured from here, so it has to cause a painting of its own.
    moving = revisionOf(-1);
  }

  Get<Shape>("still").SetColor(Color::Red);
  Engine.Frames();
  // The same separation the other way round: a change in the root's layer leaves the lifted one as
  // it was.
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
  // Compares what the system kept with a fresh collection of the same tree: layers by order,
  // vertices and indices, then the items that pointers can meet. Sequences are compared, so a
  // picture that is right but in the wrong place among the others fails as well.
  const auto paintsAsWhole = [&] {
    std::vector<std::tuple<int, std::vector<DrawList::Vertex>, std::vector<uint32_t>>> kept, whole;
    for (const auto& [list, order] : GetSystem<CanvasSystem>().DrawLists())
      kept.emplace_back(order, std::vector(list->Vertices().begin(), list->Vertices().end()),
                        std::vector(list->Indices().begin(), list->Indices().end()));
    std::vector<std::tuple<std::string, Rect, bool>> keptItems, wholeItems;
    for (const CanvasItem& item : GetSystem<CanvasSystem>().VisibleItems())
      keptItems.emplace_back(item.Owner->Name(), item.Visible, item.TakesPointer);

    // This object has painted nothing before, so it has no earlier walk to lean on and has to
    // collect the tree in full from the root canvas.
    CanvasContents fresh;
    fresh.Paint(*Root->GetComponent<Canvas>());
    for (auto& [order, layer] : fresh.Layers()) {
      whole.emplace_back(order, std::vector(layer.List.Vertices().begin(), layer.List.Vertices().end()),
                         std::vector(layer.List.Indices().begin(), layer.List.Indices().end()));
      for (const CanvasItem& item : layer.Items) {
        // The layers also hold items of which nothing is visible; they are left out here to match
        // the system's list of visible items.
        if (!item.Visible.IsEmpty()) wholeItems.emplace_back(item.Owner->Name(), item.Visible, item.TakesPointer);
      }
    }
    return kept == whole && keptItems == wholeItems;
  };
  ASSERT_TRUE(paintsAsWhole());

  // Filled by the rows that build these objects and used by the later rows that destroy them, so
  // those rows cannot change places.
  Ref<SceneObject> added, addedPart;
  // Many rows come in pairs, the second undoing the first, so that both leaving a state and
  // returning to it are compared. Some lean on the row before: a picture recoloured while its
  // object is off is checked again when the object comes back, when a stale walk would show the
  // old colour.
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
         // Both settings change before the next frame, so the canvas goes from the root's layer
         // straight to one of its own at 3.
         Get<Canvas>("plain").SetOverrideSorting(true);
         Get<Canvas>("plain").SetSortingOrder(3);
       }},
      {"a part's canvas is turned off", [&] { Get<Canvas>("lifted").SetEnabled(false); }},
      {"and on", [&] { Get<Canvas>("lifted").SetEnabled(true); }},
      {"a picture comes into a part",
       [&] { added = Engine.Build("<Shape at='tl 120 0' size='10'/>", Get("lifted").Node()); }},
      {"a part comes into a part",
       [&] {
         // No other canvas in this tree asks for order 6, so a layer appears with this part and
         // has to disappear when the part is destroyed.
         addedPart = Engine.Build(
             "<Canvas overrideSorting='true' order='6' at='tl 0 200' size='40'><Shape size='10'/></Canvas>",
             Get("lifted").Node());
       }},
      {"a picture in a part is turned off", [&] { Get("inLifted").Node().SetActive(false); }},
      {"and on", [&] { Get("inLifted").Node().SetActive(true); }},
      {"a picture in a part moves before its siblings", [&] { Get("after").Node().SetSiblingIndex(0); }},
      {"a part within a part goes", [&] { addedPart->DestroyNow(); }},
      {"a picture in a part goes", [&] { added->DestroyNow(); }},
      {"a picture comes beside the parts",
       [&] { Engine.Build("<Shape at='tl 400 0' size='10'/>", Get("mask").Node()); }},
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
         // Order 5 is already taken by "lifted", so two canvases from separate branches of the
         // tree now share one layer.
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

/// Whether two lists hold the same vertices, indices and draw calls.
testing::AssertionResult SameList(const DrawList& kept, const DrawList& whole) {
  // Ranges of unequal length differ too, so vertices left behind at the end of a kept list are
  // noticed. The result names the first part that differs, which a plain bool could not.
  if (!std::ranges::equal(kept.Vertices(), whole.Vertices())) return testing::AssertionFailure() << "vertices differ";
  if (!std::ranges::equal(kept.Indices(), whole.Indices())) return testing::AssertionFailure() << "indices differ";
  // Equal vertices and indices can still be split into draw calls differently, so the range,
  // textures, effects and area of a batch are compared as well.
  const auto sameBatch = [](const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.FirstIndex == b.FirstIndex && a.IndexCount == b.IndexCount && a.Textures == b.Textures &&
           a.HasEffects == b.HasEffects && a.Area == b.Area;
  };
  if (!std::ranges::equal(kept.Batches(), whole.Batches(), sameBatch))
    return testing::AssertionFailure() << "batches differ: " << kept.Batches().size() << " against "
                                       << whole.Batches().size();
  return testing::AssertionSuccess();
}

// A list that keeps the places of its meshes moves some, drops the rest and takes others: it is then the list that
// adding them all anew makes, batches and their order of pictures too.
TEST_F(Canvases, AListMovedAndRewoundIsTheListAddedAnew) {
  constexpr int PageCount = 5;
  std::vector<TexturePtr> pages;
  pages.reserve(PageCount);
  // One pixel is enough, as what matters here is that the textures are distinct, not what they
  // show.
  for (int page = 0; page < PageCount; ++page) pages.push_back(Texture::Create(Bitmap(1, 1, PixelFormat::Rgba)));
  // A ring of uneven corners, pictures of five pages (more than a draw call takes), effects and a clip that cuts.
  const auto ring = [](TexturePtr page) {
    Mesh2D mesh{.Page = std::move(page)};
    for (int corner = 0; corner < 7; ++corner) {
      // Seven corners 0.9 apart end at 5.4, short of the full turn of about 6.28, so the ring does
      // not overlap itself.
      const float angle = float(corner) * 0.9f;
      mesh.AddVertex({31.3f * std::cos(angle), 17.7f * std::sin(angle)}, Color32(Color::Green), {0.3f, 0.1f});
    }
    // A fan around corner 0: (0, 1, 2) up to (0, 5, 6), five triangles in all.
    for (uint32_t corner = 2; corner < 7; ++corner) mesh.AddTriangle(0, corner - 1, corner);
    return mesh;
  };
  const auto box = [](TexturePtr page, float size) {
    Mesh2D mesh{.Page = std::move(page)};
    mesh.AddRect({0, 0, size, size / 2}, Color32(Color::Red));
    return mesh;
  };
  // The positions matter, as the steps below pick meshes by index. Mesh 4 lies wholly inside its
  // clip, while mesh 5 spans 640 to 680 against a clip that starts at 650 and so loses 10 from its
  // left side. The others have no clip.
  std::vector<std::pair<Mesh2D, DrawState>> meshes{
      {ring(pages[1]), {.Transform = {.Origin = {1000.3f, 700.9f}}, .Effects = {.Grey = 1}}},
      {box(pages[0], 400), {.Transform = {.Origin = {10.3f, 20.7f}}, .Tint = Color::White.WithAlpha(0.5f)}},
      {ring(pages[1]), {.Transform = {.AxisX = {1.5f, 0}, .AxisY = {0, 1.5f}, .Origin = {400.1f, 300.9f}}}},
      {box(pages[2], 900), {.Transform = {.Origin = {0.5f, 10}}, .Effects = {.Grey = 1}}},
      {box(nullptr, 20), {.Transform = {.Origin = {50, 50}}, .Clip = Rect{0, 0, 1280, 720}}},
      {box(pages[3], 40), {.Transform = {.Origin = {640, 360}}, .Clip = Rect{650, 0, 100, 720}}},
      {ring(pages[4]), {.Transform = {.Origin = {700.7f, 100.1f}}, .Effects = {.Shine = 0.5f}}},
      {box(pages[0], 1200), {.Transform = {.Origin = {5, 5}}}},
  };
  // Reads the table as it stands at the time of the call, so a step that moves or tints a mesh has
  // to write that into the table as well as into the kept list.
  const auto addedAnew = [&] {
    DrawList whole;
    for (const auto& [mesh, state] : meshes) whole.Add(mesh, state);
    return whole;
  };

  DrawList kept;
  // Set before the first mesh goes in, so that there is a place on record for all of them.
  kept.KeepPlaces(true);
  for (const auto& [mesh, state] : meshes) kept.Add(mesh, state);
  ASSERT_EQ(kept.MeshCount(), meshes.size());
  ASSERT_TRUE(SameList(kept, addedAnew()));
  // With a single batch the comparison would say little about how the list is divided.
  ASSERT_GT(kept.Batches().size(), 1u);

  // Each mesh moves by a little less than a pixel, where it can, and the list is batched again.
  for (int round = 1; round <= 3; ++round) {
    // Stops before mesh 5, which its clip cuts and which therefore cannot be shifted. Mesh 4 can:
    // after three rounds it has gone from (50, 50) to about (52.2, 46.3), still inside its clip.
    for (uint32_t index = 0; index < 5; ++index) {
      DrawState& state = meshes[index].second;
      state.Transform.Origin += glm::vec2(0.37f, -0.61f) * float(round);
      EXPECT_TRUE(kept.Shift(index, index + 1, std::span(&meshes[index].first, 1), state)) << index;
    }
    // Rewinding to the full count drops no mesh; it makes the batches again around the new places.
    ASSERT_TRUE(kept.Rewind(kept.MeshCount()));
    ASSERT_TRUE(SameList(kept, addedAnew())) << round;
  }

  // What is not only a move is refused; a clipped mesh moves by being added again.
  const auto refused = [&](uint32_t index, DrawState state) {
    return !kept.Shift(index, index + 1, std::span(&meshes[index].first, 1), state);
  };
  DrawState tinted = meshes[0].second;
  tinted.Tint = Color::Red;
  DrawState turned = meshes[2].second;
  turned.Transform.AxisX = {1.5f, 0.1f};
  DrawState uncut = meshes[5].second;
  // One unit to the right the mesh spans 641 to 681, so the clip still cuts it, but at another
  // place in the mesh; moving the cut vertices would give the wrong shape.
  uncut.Transform.Origin.x += 1;
  DrawState cut = meshes[4].second;
  // Whole before, the mesh would now reach 5 units past the left edge of its clip, so its vertices
  // could not simply be moved.
  cut.Transform.Origin = {-5, 50};
  DrawState faded = meshes[3].second;
  faded.Effects.Grey = 0.5f;
  EXPECT_TRUE(refused(0, tinted));
  EXPECT_TRUE(refused(2, turned));
  EXPECT_TRUE(refused(5, uncut));
  EXPECT_TRUE(refused(4, cut));
  EXPECT_TRUE(refused(3, faded));

  // Dropping the back of the list and adding it anew, otherwise, leaves the front as it was and batches the rest
  // after it as a new list would.
  for (const uint32_t from : {6u, 3u, 1u, 0u}) {
    // The tint changes along with the place, which Shift refuses, so dropping the mesh and adding
    // it again is the way left to it.
    meshes[from].second.Transform.Origin += glm::vec2(3, 4);
    meshes[from].second.Tint = Color::White.WithAlpha(0.75f);
    // Has to come before the adding, or the meshes from here on would be in the list twice. At 3,
    // for instance, meshes 0 to 2 stay and 3 to 7 are added again; at 0 nothing stays.
    ASSERT_TRUE(kept.Rewind(from));
    for (std::size_t index = from; index < meshes.size(); ++index) kept.Add(meshes[index].first, meshes[index].second);
    EXPECT_TRUE(SameList(kept, addedAnew())) << from;
  }

  // A list that was not told to keep its places has nothing to go back to, so it refuses both
  // calls, even a shift to where the mesh already is.
  DrawList plain;
  plain.Add(meshes[0].first, meshes[0].second);
  EXPECT_FALSE(plain.Rewind(0));
  EXPECT_FALSE(plain.Shift(0, 1, std::span(&meshes[0].first, 1), meshes[0].second));
}

// A layer painted again frame after frame keeps what stayed and moves what only moved: after every change, in a frame
// in which every card moves as well, it paints as a layer painted anew.
TEST_F(Canvases, ALayerPaintedAgainAndAgainPaintsAsOnePaintedAnew) {
  Show(R"(<Canvas id="cards" overrideSorting="true" order="9">
            <CanvasGroup id="card1" at="bl 100 100" size="84 19">
              <Shape id="frame1" radius="3" fill="#20304090" line="#8090A0" lineWidth="1"/>
              <Shape id="bar1" at="t" size="* 9" margin="2 2 2 0" color="#40C040" fillAmount="0.7"/>
              <Label id="name1" at="t 0 -25" size="100 22" text="Sentinel"/>
            </CanvasGroup>
            <CanvasGroup id="card2" at="bl 300 150" size="84 19">
              <Shape id="frame2" radius="3" fill="#20304090" line="#8090A0" lineWidth="1"/>
              <Shape id="bar2" at="t" size="* 9" margin="2 2 2 0" color="#C04040" sheen="0.3"/>
              <Mask id="window2" at="b" size="* 5"><Shape id="charge2" at="l" size="200 5" color="#4080F0"/></Mask>
            </CanvasGroup>
            <CanvasGroup id="card3" at="bl 500 200" size="84 19">
              <Shape id="frame3" radius="3" form="Circle" line="#8090A0" lineWidth="1"/>
              <Label id="name3" at="t 0 -25" size="100 22" text="Kestrel"/>
            </CanvasGroup>
          </Canvas>
          <Shape id="still" at="tl 20 20" size="200 40" radius="6"/>)");
  // Returns a result that says which layer differs and in what. Batches are compared here too,
  // through SameList.
  const auto paintsAsNew = [&]() -> testing::AssertionResult {
    std::map<int, const DrawList*> kept;
    for (const auto& [list, order] : GetSystem<CanvasSystem>().DrawLists()) kept[order] = list;
    CanvasContents fresh;
    fresh.Paint(*Root->GetComponent<Canvas>());
    // Equal counts, together with each fresh order being found among the kept ones, rule out both
    // a missing layer and one left over.
    if (kept.size() != fresh.Layers().size()) return testing::AssertionFailure() << "the layers differ";
    for (auto& [order, layer] : fresh.Layers()) {
      if (!kept.contains(order)) return testing::AssertionFailure() << "no layer " << order;
      if (auto same = SameList(*kept[order], layer.List); !same) return same << " in layer " << order;
    }
    return testing::AssertionSuccess();
  };
  const auto cardsList = [&]() -> const DrawList& {
    for (const auto& [list, order] : GetSystem<CanvasSystem>().DrawLists())
      if (order == 9) return *list;
    // The function returns a reference and has no list to give back here, so it throws, which
    // fails the test.
    throw std::logic_error("no layer of cards");
  };
  // A frame in which every card moves by less than a pixel, and which is painted.
  const auto moveCards = [&] {
    for (const auto* id : {"card1", "card2", "card3", "card4"}) {
      // The set of cards changes during the test: "card2" is destroyed and "card4" is built later,
      // so a name is looked up before it is used.
      if (Root->FindDescendant(id)) Get(id).SetAnchoredPosition(Get(id).AnchoredPosition() + glm::vec2(0.3f, -0.45f));
    }
    Engine.Frames();
    // The result is not needed. Lists are brought up to date when they are read, so asking for one
    // has this frame's places painted before the next move.
    cardsList();
  };
  // A layer is not expected to keep its places from the first painting; it gets three moving
  // frames to start.
  for (int frame = 0; frame < 3; ++frame) moveCards();
  ASSERT_TRUE(cardsList().KeepsPlaces());
  ASSERT_TRUE(paintsAsNew());

  const std::pair<std::string_view, std::function<void()>> changes[]{
      {"the cards only move", [] {}},
      {"a bar in the middle drains", [&] { Get<Shape>("bar1").SetFillAmount(0.4f); }},
      {"a card fades", [&] { Get<CanvasGroup>("card2").SetAlpha(0.5f); }},
      {"a frame is coloured", [&] { Get<Shape>("frame2").SetColor(Color::Red); }},
      {"a name changes", [&] { Get<Label>("name3").SetText("Kestrel Mk II"); }},
      {"a charge moves within its mask", [&] { Get("charge2").SetAnchoredPosition({-120, 0}); }},
      {"a card grows", [&] { Get("card3").Node().GetTransform().SetLocalScale({1.25f, 1.25f, 1}); }},
      {"and shrinks back", [&] { Get("card3").Node().GetTransform().SetLocalScale({1, 1, 1}); }},
      {"a bar turns clear", [&] { Get<Shape>("bar2").SetAlpha(0); }},
      {"and shows again", [&] { Get<Shape>("bar2").SetAlpha(1); }},
      {"a frame goes grey", [&] { Get("frame1").Node().AddComponent<GreyEffect>(); }},
      {"a card hides", [&] { Get<CanvasGroup>("card1").SetAlpha(0); }},
      {"and shows", [&] { Get<CanvasGroup>("card1").SetAlpha(1); }},
      {"a card goes under another", [&] { Get("card3").Node().SetSiblingIndex(0); }},
      {"a card goes off the screen", [&] { Get("card2").SetAnchoredPosition({-400, 150}); }},
      {"and comes back", [&] { Get("card2").SetAnchoredPosition({300, 150}); }},
      {"a card is turned off", [&] { Get("card1").Node().SetActive(false); }},
      {"its name changes while it is off", [&] { Get<Label>("name1").SetText("Mirage"); }},
      {"and it is on", [&] { Get("card1").Node().SetActive(true); }},
      {"a card goes", [&] { Get("card2").Node().DestroyNow(); }},
      {"a card comes",
       [&] {
         Engine.Build(R"(<CanvasGroup id="card4" at="bl 700 300" size="84 19"><Shape radius="3" line="#8090A0"
                           lineWidth="1"/></CanvasGroup>)",
                      Get("cards").Node());
       }},
      {"the still layer changes", [&] { Get<Shape>("still").SetColor(Color::Blue); }},
  };
  for (const auto& [change, apply] : changes) {
    apply();
    // No frame runs between the change and the move, so both reach the layer in the same painting.
    moveCards();
    EXPECT_TRUE(paintsAsNew()) << change;
    // A second frame in which the cards do nothing but move shows whether the change left wrong
    // places behind for later shifts.
    moveCards();
    EXPECT_TRUE(paintsAsNew()) << change << ", a frame later";
  }

  // Painted while it rests, the layer lets its places go, and paints as before when it moves again.
  Get<Shape>("still").SetColor(Color::Green);
  Engine.Frames();
  // One painting at rest is enough to let the places go, whereas three moving frames are allowed
  // for taking them up again.
  EXPECT_FALSE(cardsList().KeepsPlaces());
  for (int frame = 0; frame < 3; ++frame) moveCards();
  EXPECT_TRUE(cardsList().KeepsPlaces());
  EXPECT_TRUE(paintsAsNew());
}

TEST_F(Canvases, MasksCutDrawingAndHitsUntilACanvasIsLifted) {
  Show(R"(<Mask at="tl" size="100"><Canvas id="lift"><Shape id="inner" at="tl" size="300"/></Canvas></Mask>)");
  // Of the 300 by 300 shape only the mask's 100 by 100 is left. The canvas in between does not
  // sort on its own, so it does not free the shape from the mask.
  EXPECT_NEAR(Coverage(), 10000, 100);
  EXPECT_EQ(HitAt({50, 50}), "inner");
  // The point lies within the shape but outside the mask.
  EXPECT_EQ(HitAt({200, 200}), "");

  Engine.Build("<Canvas order='10'><Shape id='dim'/></Canvas>");
  EXPECT_EQ(HitAt({50, 50}), "dim");
  // Sorting on its own takes the canvas out of the mask, and order 11 puts it above the other
  // canvas at 10. The point at 200, 200, cut off before, now hits the shape.
  Get<Canvas>("lift").SetOverrideSorting(true);
  Get<Canvas>("lift").SetSortingOrder(11);
  EXPECT_EQ(HitAt({200, 200}), "inner");
  // Visible items run from back to front, so the topmost picture is the last.
  EXPECT_EQ(GetSystem<CanvasSystem>().VisibleItems().back().Owner->Name(), "inner");
}

}  // namespace
}  // namespace corvane::engine
