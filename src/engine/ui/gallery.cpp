// What the gallery template needs of code: rows for its list, and answers to its controls.
#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/scene/theme.h"
#include "engine/text/icon.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"

namespace corvane::engine {
namespace {

// What one row shows. Quality alone decides its colour, level and number of stars, and most of its
// power.
struct Sample {
  std::string_view Name;
  std::string_view Glyph;
  int Quality = 0;
};

// The rows go through these in turn, so the length of the array may change freely. Each Quality
// used here needs a theme colour of its name, such as "quality5" for 5.
constexpr std::array<Sample, 7> Samples{{
    {"Arc Lance", "flash", 5},
    {"Rail Driver", "crosshairs", 4},
    {"Flak Gun", "fire", 3},
    {"Sun Spear", "white-balance-sunny", 7},
    {"Pulse Rifle", "pulse", 2},
    {"Ion Repeater", "radar", 6},
    {"Scrap Gun", "wrench", 1},
}};
constexpr int RowCount = 10'000;
// Goes into the page text alone; changing it adds no page.
constexpr int PageCount = 3;

class GalleryRow final : public RecyclingListItem {
 public:
  static void Describe(Fields<GalleryRow>& f) {
    f("frame", &GalleryRow::_frame).Required();
    f("glyph", &GalleryRow::_glyph).Required();
    f("level", &GalleryRow::_level).Required();
    f("stars", &GalleryRow::_stars).Required();
    f("title", &GalleryRow::_title).Required();
    f("power", &GalleryRow::_power).Required();
  }

  // Sets all the parts afresh, so that nothing stays from a row that the same item showed before.
  // Row 8 takes sample 8 % 7 = 1 and reads "Rail Driver Mk 9", "Lv 12" and a power of 4 * 137 + 9
  // = 557.
  void Show(int row) {
    const Sample& sample = Samples[row % Samples.size()];
    const Color quality = ThemeColor(fmt::format("quality{}", sample.Quality));
    const int mark = row + 1;
    _frame->SetColor(quality);
    _glyph->SetIcon(std::string(sample.Glyph));
    _level->SetText(fmt::format("Lv {}", sample.Quality * 3));
    _title->SetText(fmt::format("{} Mk {}", sample.Name, mark));
    _power->SetText(std::to_string(sample.Quality * 137 + mark));
    _power->SetColor(quality);
    // Switches stars off as well as on, since the item may have shown a higher quality. The
    // template decides how many stars there are: with five of them, quality 7 lights all five.
    for (int star = 0; star < _stars->ChildCount(); ++star) _stars->Child(star).SetActive(star < sample.Quality);
  }

 private:
  Ref<Image> _frame;
  Ref<Icon> _glyph;
  Ref<SceneObject> _stars;
  Ref<Label> _level, _title, _power;
};

class Gallery final : public Component {
 public:
  static void Describe(Fields<Gallery>& f) {
    f("list", &Gallery::_list).Required();
    f("difficulty", &Gallery::_difficulty).Required();
    f("volumeText", &Gallery::_volumeText).Required();
    f("greeting", &Gallery::_greeting).Required();
    f("pageText", &Gallery::_pageText).Required();
    f.Operation("ShowVolume", &Gallery::ShowVolume);
    f.Operation("Greet", &Gallery::Greet);
    f.Operation("ShowPage", &Gallery::ShowPage);
  }

 private:
  void Awake() override {
    _difficulty->SetOptions({"Recruit", "Veteran", "Elite"});
    // The cast to a reference throws if the list's item is not a GalleryRow, so the template must
    // use that component for its rows. The callback is in place before the row count is set, ready
    // for when rows are asked for.
    _list->ItemCallback = [](RecyclingListItem& item, int row) { dynamic_cast<GalleryRow&>(item).Show(row); };
    _list->SetRowCount(RowCount);
  }

  // The number is written in its shortest form: 50 gives "50%" and 33.5 gives "33.5%".
  void ShowVolume(float percent) { _volumeText->SetText(fmt::format("{}%", percent)); }
  void Greet(std::string name) { _greeting->SetText(fmt::format("Welcome aboard, {}.", name)); }
  // Pages count from zero: page 0 reads "Page 1 of 3".
  void ShowPage(int page) { _pageText->SetText(fmt::format("Page {} of {}", page + 1, PageCount)); }

  Ref<RecyclingList> _list;
  Ref<Dropdown> _difficulty;
  Ref<Label> _volumeText, _greeting, _pageText;
};

CORVANE_COMPONENT(GalleryRow);
CORVANE_COMPONENT(Gallery);

}  // namespace
}  // namespace corvane::engine
