#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list_item.h"
#include "game/challenges/calendar_challenges/challenge_card_data.h"
#include "game/ui/button_style.h"
#include "game/ui/layout/horizontal_recycling_list_view.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

class ChallengeContainer;
class ChallengeDayContainer;

/// The cards of one day of the calendar challenges screen, from top to bottom, each at the height of its template.
class ChallengeContainerColumn final : public engine::RecyclingListItem {
 public:
  struct VisualData {
    /// The day, yyyyMMdd.
    std::int64_t CalendarId = 0;
    std::vector<Shared<ChallengeCardData>> Entries;
  };

  static void Describe(Fields<ChallengeContainerColumn>& f);
  void Initialize(const VisualData& column);

 protected:
  void Awake() override;

 private:
  /// Copies of the template, made as the days need them and kept.
  std::vector<Ref<ChallengeContainer>> _entries;
  Ref<ChallengeContainer> _template;
  Ref<engine::RectTransform> _container;
  /// Above, between and below the cards.
  float _padding = 10;
};

/// The row of day columns, with the row of their headers above it. The screen sets the columns, and each row of both
/// shows one. The columns scroll upwards too when the tallest of them is taller than the view; the headers stay.
class ChallengeContainerListView final : public ui::HorizontalRecyclingListView {
 public:
  static void Describe(Fields<ChallengeContainerListView>& f);

  void SetColumns(const std::vector<ChallengeContainerColumn::VisualData>* columns);
  /// Lets the columns' and the headers' objects go while the screen is away; the next `SetColumns` makes them again.
  void LetColumnsGo();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitItemCallback(engine::RecyclingListItem& item, int row);
  void SetContentHeight();
  /// Keeps the two rows side by side, whichever of them the player moves.
  void FollowColumns(glm::vec2);
  void FollowHeaders(glm::vec2);

  const std::vector<ChallengeContainerColumn::VisualData>* _visualsList = nullptr;
  Ref<ui::HorizontalRecyclingListView> _dList;
};

/// The header of a day: highlighted for today.
class ChallengeDayContainer final : public engine::RecyclingListItem {
 public:
  static void Describe(Fields<ChallengeDayContainer>& f);
  void SetDay(std::chrono::weekday dayOfWeek, bool today);

 private:
  Ref<engine::SceneObject> _headerHighlighted;
  Ref<engine::SceneObject> _header;
  Ref<engine::LocalizedText> _headerHighlightedLabel;
  Ref<engine::LocalizedText> _headerLabel;
};

/// A card of one calendar challenge on one day; a tap opens its stages.
class ChallengeContainer final : public engine::Component {
 public:
  static void Describe(Fields<ChallengeContainer>& f);
  void Initialize(Shared<ChallengeCardData> card);
  void Refresh();

 private:
  void OnClicked();

  Ref<engine::LocalizedText> _name;
  Ref<engine::SceneObject> _disabledOverlay;
  Ref<engine::SceneObject> _timerParent;
  Ref<ui::LabelTimer> _timer;
  Ref<engine::Graphic> _timerIcon;
  Ref<engine::Image> _eventIcon;
  Ref<engine::SceneObject> _eventHeader;
  Ref<engine::LocalizedText> _eventName;
  Ref<engine::Image> _background;
  Ref<engine::Button> _button;
  ui::LabelStyle _blue;
  ui::LabelStyle _green;
  ui::LabelStyle _red;
  Ref<engine::Label> _energyLabel;
  Ref<engine::Label> _stageLabel;
  Ref<engine::SceneObject> _stageProgress;
  Shared<ChallengeCardData> _visualData;
};

/// Fills the places of the fraction template "Parameter/EmojiFraction".
std::string FillFraction(std::string_view emote, std::string_view nominator, std::string_view denominator);

}  // namespace corvane::challenges
