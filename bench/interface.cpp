/*
 * Measures what the interface costs the processor, on a headless test engine. One group builds a
 * crowded canvas from markup and takes its draw calls, the cost of a frame in which nothing
 * changes and the cost of a new layout. The other scrolls a recycling list of many rows and one of
 * few, and limits the ratio of the two costs, so that the speed of the machine largely cancels
 * out.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/render_system.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/recycling_list.h"
#include "figures.h"
#include "support/test_engine.h"

namespace corvane::bench {
namespace {

using namespace engine;

constexpr int Cards = 400;
// The card itself and its four children: 400 cards make the 2000 visible items that the group
// checks for.
constexpr int WidgetsPerCard = 5;

/// A headless frame stops short of drawing, so the processor's part of that is added.
void Frame(test::TestEngine& engine) {
  engine.Frames();
  GetSystem<CanvasSystem>().DrawLists();
}

/// Shapes, pictures, glyphs and texts in turn, all on the screen and all placed by layout groups.
std::string CrowdedScreen() {
  std::string cards;
  for (int card = 0; card < Cards; ++card) {
    cards += fmt::format(R"(<Card with="Button Row" padding="2" gap="1">
                              <Image size="12" sprite="Items[guard_sentinel_full]"/>
                              <Icon size="12" icon="flash"/>
                              <Label size="*" fontSize="10" text="{}"/>
                              <Star size="8"/>
                            </Card>)",
                         card);
  }
  return fmt::format(R"(<Canvas><Grid name="grid" columns="20" cell="0 0" gap="2">{}</Grid></Canvas>)", cards);
}

double ScrollingCost(int rows) {
  constexpr float Step = 37;
  constexpr int Steps = 50;
  test::TestEngine engine;
  const Ref<RecyclingList> list = engine
                                      .Build(R"(
      <Canvas><ListView RecyclingList.gap="8">
        <Card id="row" size="* 64" with="RecyclingListItem"><Label margin="12"/></Card>
      </ListView></Canvas>)")
                                      .GetComponentInChildren<RecyclingList>();
  list->ItemCallback = [](RecyclingListItem& item, int row) {
    item.GetComponentInChildren<Label>(Inactive::Include)->SetText(fmt::format("Row {:05}", row));
  };
  list->SetRowCount(rows);
  // Centres the scrolled stretch of 37 * 50 = 1850 in the list's range, away from both ends: a
  // range of 5850 gives a start of 2000 and offsets up to 3813.
  const float start = (list->View().Range().y - Step * Steps) / 2;
  return MedianMilliseconds([&] {
    for (int step = 0; step < Steps; ++step) {
      list->View().SetOffset(Vertical, start + Step * step);
      Frame(engine);
    }
  });
}

}  // namespace

CORVANE_FIGURES(Interface) {
  test::TestEngine engine;
  RectTransform& grid = *engine.Build(CrowdedScreen()).Find("grid")->GetComponent<RectTransform>();
  // With fewer visible items the figures below would come out too low for the crowd they stand
  // for, so the group fails instead.
  if (GetSystem<CanvasSystem>().VisibleItems().size() != Cards * WidgetsPerCard) {
    throw std::runtime_error("some widgets are not on the screen");
  }
  GetSystem<RenderSystem>().TakePicture();
  Report("interface.draw_calls", GetSystem<RenderSystem>().Statistics().DrawCalls, "calls", 30);
  Report("interface.idle_frame", MedianMilliseconds([&] { Frame(engine); }), "ms", 0.5);

  float inset = 0;
  const auto resize = [&] {
    // Goes 20, 0, 20 and so on, so that each run changes the grid's size and the layout has work
    // to do.
    inset = 20 - inset;
    grid.SetOffsets(glm::vec2(inset), glm::vec2(-inset));
    grid.RebuildLayout();
  };
  Report("interface.layout", MedianMilliseconds(resize), "ms", 4);
}

CORVANE_FIGURES(Lists) {
  Report("list.scroll_10000_over_50", ScrollingCost(10'000) / ScrollingCost(50), "x", 1.5);
}

}  // namespace corvane::bench
