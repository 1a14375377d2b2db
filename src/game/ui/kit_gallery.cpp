#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "game/ui/label_timer.h"
#include "game/ui/layout/horizontal_recycling_list_view.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Gives the template "gallery/kit" the data that a screen would.
class KitGallery final : public Component {
 public:
  static void Describe(Fields<KitGallery>& f) {
    f("days", &KitGallery::_days).Required();
    f("soon", &KitGallery::_soon).Required();
    f("later", &KitGallery::_later).Required();
  }

 private:
  static constexpr int Days = 365;
  static constexpr double SoonSeconds = 90;
  static constexpr double LaterSeconds = 50 * 3600;

  void Start() override {
    _soon->GetComponentInChildren<LabelTimer>()->Timer().SetTimer(SoonSeconds);
    _later->GetComponentInChildren<LabelTimer>()->Timer().SetTimer(LaterSeconds);
    _days->ItemCallback = [](RecyclingListItem& card, int row) {
      card.GetComponentInChildren<LocalizedText>()->SetParameter("DAY", std::to_string(row + 1));
    };
    _days->SetRowCount(Days);
  }

  Ref<HorizontalRecyclingListView> _days;
  Ref<SceneObject> _soon;
  Ref<SceneObject> _later;
};

}  // namespace

CORVANE_COMPONENT(KitGallery);

}  // namespace corvane::ui
