#pragma once

#include <string>
#include <vector>

#include "engine/engine_fwd.h"
#include "game/app/base_view.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::app {

class ISettingsController;

/// The settings screen. Changes take effect at once, and are saved to the account when the player leaves.
class SettingsView final : public BaseView {
 public:
  static void Describe(Fields<SettingsView>& f);

 private:
  void OnLoad(const ViewData& data) override;
  void OnDispose() override;

  void OnSettingsLoaded();
  void ListLanguages();
  void OnLanguageValueChanged(int index);
  void ShowAccount();
  void Logout();
  void ResetGameData();

  Ref<ISettingsController> _settings;
  Ref<data::ILocalizationController> _localization;
  Ref<backend::IAccountManagementController> _account;

  Ref<engine::Dropdown> _languageDropdown;
  Ref<engine::Slider> _musicSlider;
  Ref<engine::Slider> _effectSlider;
  Ref<ui::UISwitch> _autoCompleteSwitch;
  Ref<ui::UISwitch> _noticeSwitch;
  Ref<engine::LocalizedText> _accountStatus;

  /// Those of the dropdown's options, in its order.
  std::vector<std::string> _languages;

 public:
  using Services = engine::Injected<&SettingsView::_settings, &SettingsView::_localization, &SettingsView::_account>;
};

}  // namespace corvane::app
