#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/quests/service/i_quest_service.h"

namespace corvane::quests {

class QuestView;

/// One step of the star track, with the stretch of the bar that leads to it. A tap collects it, or shows what it pays.
class QuestLineReward final : public engine::Component {
 public:
  static void Describe(Fields<QuestLineReward>& f);

  /// Which of the step's marks show.
  struct Marks {
    bool Collected = false;
    bool Collect = false;
    bool Locked = false;
    bool LockedActive = false;
    bool operator==(const Marks&) const = default;
  };
  static Marks MarksOf(const QuestLineRewardData& step);

  void SetData(QuestView& view, const QuestLineRewardData& step);

 private:
  void Clicked();

  Ref<QuestView> _view;
  QuestLineRewardData _data;
  Ref<engine::Slider> _progress;
  Ref<engine::Image> _icon;
  Ref<engine::SceneObject> _collected;
  Ref<engine::SceneObject> _collect;
  Ref<engine::SceneObject> _locked;
  Ref<engine::SceneObject> _lockedActive;
  Ref<app::ButtonClickReporter> _button;
};

/// The stars of the current difficulty, and the rewards that they earn.
class QuestLineRewardContainer final : public engine::Component {
 public:
  static void Describe(Fields<QuestLineRewardContainer>& f);

  void SetData(QuestView& view, const std::vector<QuestLineRewardData>& steps, int stars, int maxStars);

 private:
  /// The first is the template's, and the others are its copies.
  std::vector<Ref<QuestLineReward>> _steps;
  Ref<engine::LocalizedText> _totalStars;
};

}  // namespace corvane::quests
