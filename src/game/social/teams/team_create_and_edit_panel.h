#pragma once

#include <optional>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/model/costs_data.h"
#include "game/social/model/team_details.h"
#include "game/social/model/team_options.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

class ITeamsController;
class TeamsView;

/// Founding a team for a price in sparks, and editing or disbanding one. Name and tag stay once the team exists.
class TeamCreateAndEditPanel final : public engine::Component {
 public:
  static void Describe(Fields<TeamCreateAndEditPanel>& f);
  void SetView(TeamsView& view);

  /// Null to create a team.
  void Show(const TeamDetails* details);
  void Hide();
  bool IsShowing() const { return Node().ActiveSelf(); }
  void OnCreateError(const std::string& code);

 private:
  void Start() override;
  std::optional<TeamCreationData> Validated();
  void Create();
  void Save();
  void Disband();
  void MarkName(bool wrong);
  void MarkTag(bool wrong);

  Ref<ITeamsController> _teamsController;
  Ref<TeamsView> _view;
  std::optional<items::CostsData> _createTeamCost;

  Ref<engine::SceneObject> _createButton;
  Ref<engine::SceneObject> _priceLabel;
  Ref<ui::PurchaseButtonMolecule> _purchaseButton;
  Ref<engine::SceneObject> _saveButton;
  Ref<engine::SceneObject> _disbandButton;
  Ref<engine::InputField> _teamNameInputField;
  Ref<engine::InputField> _teamTagInputField;
  Ref<engine::InputField> _teamDescriptionInputField;
  Ref<engine::SceneObject> _nameContainsErrorsInfo;
  Ref<engine::LocalizedText> _nameContainsErrorsLoca;
  Ref<engine::SceneObject> _tagContainsErrorsInfo;
  Ref<ui::KelmarSelectorHorizontal> _publicPrivateOptions;
  Ref<ui::KelmarDropdown> _regionOptions;
  Ref<ui::KelmarDropdown> _languageOptions;
  // The look of a field that is in error: each is on while its marker shows.
  Ref<ui::ToggleFont> _nameFontToggle;
  Ref<ui::ToggleGraphic> _nameBackgroundToggle;
  Ref<ui::ToggleFont> _tagFontToggle;
  Ref<ui::ToggleGraphic> _tagBackgroundToggle;

 public:
  using Services = engine::Injected<&TeamCreateAndEditPanel::_teamsController>;
};

}  // namespace corvane::social
