// The small parts of the quest map: the restrictions that hold a quest closed, the rows of its requirements, and the
// buttons that filter the lines by tag.
#pragma once

#include <string>
#include <vector>

#include "core/async.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"
#include "game/quests/model/quest_tiles.h"

namespace corvane::quests {

class IQuestService;
class QuestLinesView;

/// One restriction that is not met, as a sentence.
class RestrictionEntry final : public engine::Component {
 public:
  static void Describe(Fields<RestrictionEntry>&) {}

  void SetRestriction(Shared<RestrictionData> restriction);

 private:
  Ref<items::IGameItemService> _catalogue;
  Shared<RestrictionData> _restriction;

 public:
  using Services = engine::Injected<&RestrictionEntry::_catalogue>;
};

/// The restrictions of a quest or a line that are not met.
class RestrictionsPanel final : public engine::Component {
 public:
  static void Describe(Fields<RestrictionsPanel>& f);

  void Initialize(const std::vector<Shared<RestrictionData>>& restrictions) {
    Clear();
    Populate(restrictions);
  }
  void Clear();
  void Populate(const std::vector<Shared<RestrictionData>>& restrictions);

 private:
  Ref<engine::SceneObject> _container;
  engine::Template _entry;
  std::vector<Ref<RestrictionEntry>> _restrictionEntries;
};

/// One requirement of a quest: an objective with its progress, or a challenge with its fight button.
class RequirementPanel final : public engine::Component {
 public:
  static void Describe(Fields<RequirementPanel>& f);

  void Initialize(const RequirementRow& requirement, int questLineId, int questId);

 private:
  void PopulateObjective(const ObjectiveRequirement& objective);
  void PopulateChallenge(const ChallengeRequirement& challenge, int questLineId, int questId);
  void OnChallengeButtonClicked();

  Ref<IQuestService> _questService;
  Ref<items::IGameItemService> _catalogue;
  Ref<engine::SceneObject> _tickMark;
  Ref<engine::SceneObject> _objectivePanel;
  Ref<engine::LocalizedText> _objectiveDescription;
  Ref<engine::Label> _objectiveProgressText;
  Ref<engine::Slider> _objectiveProgressSlider;
  Ref<engine::SceneObject> _challengePanel;
  Ref<engine::Label> _challengeDescriptionText;
  Ref<engine::SceneObject> _challengeButton;
  int _challengeId = 0;
  int _requirementIndex = 0;
  int _questLineId = 0;
  int _questId = 0;

 public:
  using Services = engine::Injected<&RequirementPanel::_questService, &RequirementPanel::_catalogue>;
};

/// Filters the quest map's lines by one tag.
class QuestlineTagButton final : public engine::Component {
 public:
  static void Describe(Fields<QuestlineTagButton>& f);

  /// Shows the tag's icon and name in both looks, each icon once it is loaded.
  Async<> Initialize(Ref<data::UiAssetService> assets, Ref<QuestLinesView> view, std::string tag);
  const std::string& Tag() const { return _tag; }
  void OnButtonClicked();
  void ChangeToSelected();
  void ChangeToUnselected();

 private:
  /// The selected look, or the unselected one.
  void ShowLook(bool selected);

  Ref<engine::SceneObject> _selectedIconObject;
  Ref<engine::SceneObject> _selectedTextObject;
  Ref<engine::LocalizedText> _selectedLocalize;
  Ref<engine::Image> _selectedIcon;
  Ref<engine::SceneObject> _unselectedIconObject;
  Ref<engine::SceneObject> _unselectedTextObject;
  Ref<engine::LocalizedText> _unselectedLocalize;
  Ref<engine::Image> _unselectedIcon;
  Ref<data::UiAssetService> _uiAssetService;
  Ref<QuestLinesView> _questLinesView;
  std::string _tag;
};

}  // namespace corvane::quests
