// The parts of the quest screen that are about whole lines. They show what they are handed, and pass taps back.
#pragma once

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/quests/model/quest_tiles.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::quests {

class QuestView;

class QuestLineTile final : public engine::Component {
 public:
  static void Describe(Fields<QuestLineTile>& f);

  void SetData(QuestView& view, const QuestLineTileData& line);
  int Id() const { return _data.Id; }

 private:
  void EnterQuestLine();
  void UnlockQuestLine();

  Ref<QuestView> _view;
  QuestLineTileData _data;
  Ref<engine::Image> _picture;
  Ref<engine::Label> _title;
  Ref<engine::SceneObject> _unlockPanel;
  Ref<engine::SceneObject> _lockedPanel;
  Ref<engine::SceneObject> _infoPanel;
  Ref<engine::LocalizedText> _stars;
  Ref<engine::LocalizedText> _progress;
  /// Points at the tutorial's own line, and at no other.
  Ref<tutorial::ITutorialHighlight> _tutorialHighlight;
};

/// The three looks of one difficulty's button.
class QuestDifficultyButton final : public engine::Component {
 public:
  static void Describe(Fields<QuestDifficultyButton>& f);

  void Show(QuestDifficultyState state);

 private:
  Ref<engine::SceneObject> _whenActive;
  Ref<engine::SceneObject> _whenEnabled;
  Ref<engine::SceneObject> _whenDisabled;
};

class QuestDifficultySelector final : public engine::Component {
 public:
  static void Describe(Fields<QuestDifficultySelector>& f);

  void SetVisualState(const QuestDifficultySelectorData& data);

 private:
  Ref<QuestDifficultyButton> _easy;
  Ref<QuestDifficultyButton> _medium;
  Ref<QuestDifficultyButton> _hard;
};

/// A line's story. The teaser lies outside, and shows while the panel is hidden.
class QuestLineLorePanel final : public engine::Component {
 public:
  static void Describe(Fields<QuestLineLorePanel>& f);

  void SetData(const QuestLineTileData& line);
  /// "LorePreview", "LoreHeader" or "LoreBody" of a line.
  static std::string LoreTerm(const QuestLineTileData& line, std::string_view part);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 private:
  void Backstep();

  Ref<SignalBus> _bus;
  Ref<engine::LocalizedText> _teaser;
  Ref<engine::LocalizedText> _header;
  Ref<engine::LocalizedText> _story;

 public:
  using Services = engine::Injected<&QuestLineLorePanel::_bus>;
};

}  // namespace corvane::quests
