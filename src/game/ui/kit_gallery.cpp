/*
 * Fills a sample screen with fixed data: two countdowns, a list of day cards and three purchase
 * buttons. Describe binds the template's objects to the fields, all of them required, and Start
 * then sets each one up once. Nothing is updated afterwards from here; the timers and the list
 * carry on by themselves.
 */
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "game/ui/label_timer.h"
#include "game/ui/layout/horizontal_recycling_list_view.h"
#include "game/ui/molecules/purchase_button_molecule.h"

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
    f("price", &KitGallery::_price).Required();
    f("bargain", &KitGallery::_bargain).Required();
    f("gift", &KitGallery::_gift).Required();
  }

 private:
  static constexpr int Days = 365;
  // 90 s reads as 1 minute and 30 seconds, while the 50 hours below reach the days format, as 2
  // days and 2 hours.
  static constexpr double SoonSeconds = 90;
  static constexpr double LaterSeconds = 50 * 3600;
  static constexpr int Price = 12500;
  static constexpr int BargainPrice = 1234567;

  void Start() override {
    _soon->GetComponentInChildren<LabelTimer>()->Timer().SetTimer(SoonSeconds);
    _later->GetComponentInChildren<LabelTimer>()->Timer().SetTimer(LaterSeconds);
    // Set before the row count, so that the callback is in place for any card filled by that call.
    // Rows count from 0, so the cards read 1 to 365.
    _days->ItemCallback = [](RecyclingListItem& card, int row) {
      card.GetComponentInChildren<LocalizedText>()->SetParameter("DAY", std::to_string(row + 1));
    };
    _days->SetRowCount(Days);
    _price->SetCost(economy::Cost{.Amount = Price});
    _bargain->SetCost(economy::Cost{.Amount = BargainPrice});
    _bargain->SetStyle(PurchaseButtonStyle::Purple);
    _gift->SetFree();
    _gift->SetStyle(PurchaseButtonStyle::Blue);
  }

  Ref<HorizontalRecyclingListView> _days;
  Ref<SceneObject> _soon;
  Ref<SceneObject> _later;
  Ref<PurchaseButtonMolecule> _price, _bargain, _gift;
};

}  // namespace

CORVANE_COMPONENT(KitGallery);

}  // namespace corvane::ui
