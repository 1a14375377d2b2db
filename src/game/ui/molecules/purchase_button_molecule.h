#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/economy/model/backend_product.h"
#include "game/ui/button_style.h"
#include "game/ui/molecules/molecule.h"

namespace corvane::ui {

class KelmarButton;

enum class PurchaseButtonStyle { Green, Blue, Yellow, Purple };

/// A button that shows what something costs: `<PurchaseButton id="buy" onClick="Buy"/>`. It shines while it is awake,
/// which it is from the moment it has a price.
class PurchaseButtonMolecule final : public Molecule {
 public:
  static void Describe(Fields<PurchaseButtonMolecule>& f);

  KelmarButton& Button() const;
  void SetInteractable(bool interactable);
  void SetStyle(PurchaseButtonStyle style);
  void SetStyle(economy::ClientFields::ValueTags valueTag);

  void SetCost(const crafting::CurrencyCost& cost);
  void SetCost(const economy::Cost& cost);
  /// A store's price, shown as it is.
  void SetPrice(std::string_view price);
  void SetFree();
  /// No price: the button shows its caption alone.
  void ClearCost();

  void Sleep() { SetAwake(false); }
  void WakeUp() { SetAwake(true); }

 private:
  void OnEnable() override;
  void Show(economy::CurrencyType currency, Callback<std::string()> text);
  void ShowText();
  void SetAwake(bool awake);

  Ref<KelmarButton> _button;
  Ref<engine::Label> _costText;
  Ref<engine::SceneObject> _creditsIcon;
  Ref<engine::SceneObject> _sparksIcon;
  Ref<engine::ShineEffect> _shineEffect;
  ButtonStyle _greenStyle, _blueStyle, _yellowStyle, _purpleStyle;
  std::vector<Ref<engine::Component>> _sleepables;
  economy::CurrencyType _currencyType = economy::CurrencyType::Credits;
  /// Asked again when the language changes.
  Callback<std::string()> _text;
  bool _isAwake = false;
};

}  // namespace corvane::ui
