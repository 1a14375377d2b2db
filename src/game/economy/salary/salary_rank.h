#pragma once

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/economy/model/salary_rules.h"
#include "game/ui/molecules/reward_element.h"

namespace corvane::economy {

class ISalaryController;

/// A row of the salary screen's rank list: a segment, what its clips pay, and the state of a freeze.
class SalaryRank final : public engine::Component {
 public:
  static void Describe(Fields<SalaryRank>& f);

  /// Once.
  void SetSegment(const Clipsegment& segment, int index);
  /// Offers no freeze while the player's details are unknown.
  void SetClipDetails(int playerRank, const std::optional<FreezeSummary>& freeze);
  bool IsInPlayerRange() const { return _isInPlayerRange; }

 private:
  void OpenFreezePopup();
  void Collect();

  Ref<SignalBus> _signalBus;
  Ref<ISalaryController> _salary;
  Ref<data::UiAssetService> _assets;
  Ref<ui::RewardElement::Factory> _elements;

  Ref<engine::SceneObject> _content;
  Ref<engine::Image> _rank;
  Ref<engine::Label> _rankRange;
  Ref<engine::LocalizedText> _rankName;
  Ref<engine::Image> _background;
  engine::Sprite _defaultColor;
  engine::Sprite _lockedColor;
  engine::Sprite _currentColor;
  Ref<engine::SceneObject> _lockNowButton;
  Ref<engine::SceneObject> _currentlyLocked;
  Ref<engine::SceneObject> _collectButton;
  Ref<engine::LocalizedText> _clipsRemaining;

  Clipsegment _segment;
  bool _isInPlayerRange = false;

 public:
  using Services =
      engine::Injected<&SalaryRank::_signalBus, &SalaryRank::_salary, &SalaryRank::_assets, &SalaryRank::_elements>;
};

/// The term that names a segment.
std::string SalaryRankTerm(int index);

}  // namespace corvane::economy
