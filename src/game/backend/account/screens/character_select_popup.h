#pragma once

#include <string>
#include <vector>

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/ui/recycling_list_item.h"
#include "game/backend/account/account_popup_signals.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::backend {

class ICredentialsController;

/// One saved login in the list of the popup below.
class AccountListElement final : public engine::RecyclingListItem {
 public:
  static void Describe(Fields<AccountListElement>& f);
  void SetData(const std::string& email, bool active);

  /// These get the row.
  Callback<void(int)> OnClicked;
  Callback<void(int)> OnRemoveClicked;

 private:
  Ref<engine::Label> _address;
  Ref<engine::SceneObject> _activeMark;
};

/// Lists the device's saved logins, adds and removes them, and restarts the game with the chosen one.
class CharacterSelectPopup final : public ui::BasePopup {
 public:
  using Signal = CharacterSelectPopupSignal;
  static void Describe(Fields<CharacterSelectPopup>& f);

  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  void Load();
  void ItemCallback(engine::RecyclingListItem& item, int row);
  void OnElementClicked(int row);
  void Remove(int row);
  void Add();
  void Validate();

  Ref<SignalBus> _signalBus;
  Ref<ICredentialsController> _credentials;
  Ref<engine::RecyclingList> _list;
  Ref<engine::SceneObject> _empty;
  Ref<engine::InputField> _email;
  Ref<engine::InputField> _password;
  Ref<engine::Button> _addButton;
  std::vector<std::string> _names;
  std::string _current;

 public:
  using Services = engine::Injected<&CharacterSelectPopup::_signalBus, &CharacterSelectPopup::_credentials>;
};

}  // namespace corvane::backend
