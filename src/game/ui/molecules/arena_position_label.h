#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/callback.h"
#include "core/core_fwd.h"
#include "core/culture.h"
#include "core/factory.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/challenges/model/position.h"
#include "game/data/data_fwd.h"
#include "game/economy/economy_fwd.h"

namespace corvane::ui {

class UIAnimationGroup;
class UIAnimationSequencer;

/// One row of an arena list: rank with its emblem, level, name, average stars and team. The arena, its top list and
/// the salary screen show them. An own row follows the character's changes and level-ups.
class ArenaPositionLabel final : public engine::Component {
 public:
  using Factory = corvane::Factory<Ref<ArenaPositionLabel>(engine::Parent)>;

  static constexpr float RankWidth = 40.0f;
  static constexpr float CharacterWidth = 15.75f;
  static constexpr int Unranked = 2147483647;

  static void Describe(Fields<ArenaPositionLabel>& f);
  void Construct();

  /// The player's own row, straight from the character. With `isChallenge`, its rank is left out. The rank shows at
  /// once, and the rest of the row with its rank emblem.
  void SetData(bool isChallenge = false);
  /// `digits` is the count of decimal digits of the list's highest rank, which sets the width of the rank column. The
  /// rank shows at once, and the rest of the row with its rank emblem.
  void SetData(const challenges::Position& position, int digits);
  void SetAsPlayer(bool isPlayer);
  void SetHighlighted(bool highlighted);
  /// True shows the tag apart; false puts it before the name.
  void ShowTeam(bool show);
  void Hide();

  const std::optional<challenges::Position>& GetPosition() const { return _position; }
  bool IsPlayer() const { return _isPlayer; }
  Ref<UIAnimationGroup> ShowAnimationGroup() const { return _showAnimationGroup; }

  Callback<void(Ref<ArenaPositionLabel>)> OnClickAction;

 private:
  void OnDestroy() override;
  void OnClicked();
  void RefillOwnRow();
  Async<> FillOwnRow(bool isChallenge);
  Async<> FillPosition(challenges::Position position, int digits);
  /// Waits for the emblem of the salary segment and shows it.
  Async<> ShowRankIcon(int segmentIndex);
  void Paint(const engine::Sprite& background, engine::Color numbers, engine::Color name);
  std::string TagOf(const std::optional<social::Team>& team) const;

  Ref<backend::ICharacterController> _character;
  Ref<SignalBus> _bus;
  Ref<data::UiAssetService> _assets;
  Ref<economy::ISalaryService> _salary;

  std::optional<challenges::Position> _position;
  bool _isPlayer = false;

  Ref<engine::Label> _rank;
  Ref<engine::Label> _level;
  Ref<engine::Label> _name;
  Ref<engine::Label> _avgRating;
  Ref<engine::Label> _team;
  Ref<engine::SceneObject> _teamContainer;
  Ref<engine::Image> _rankImage;
  std::vector<Ref<engine::Image>> _images;
  engine::Sprite _defaultBackground;
  engine::Sprite _selectedBackground;
  engine::Sprite _playerBackground;
  engine::Sprite _playerSelectedBackground;
  std::vector<Ref<engine::Image>> _icons;
  engine::Color _defaultColor;
  engine::Color _selectedColor;
  engine::Color _lightBlueColor;
  Ref<engine::LayoutElement> _rankLayoutElement;
  Ref<UIAnimationGroup> _showAnimationGroup;

 public:
  using Services = engine::Injected<&ArenaPositionLabel::_character, &ArenaPositionLabel::_bus,
                                    &ArenaPositionLabel::_assets, &ArenaPositionLabel::_salary>;
};

/// " - " for a rank that is none.
std::string RankText(int rank);
/// At least 1.00, with two decimals in the culture's own spelling.
std::string RatingText(float average, const Culture& culture);
/// Of the decimal text, a minus sign included; 1 for an empty list.
int DigitsOfHighestRank(const std::vector<challenges::Position>& positions);

/// Ends the rows' show, leaving every row as it ends, and forgets them.
void StopRowAnimations(UIAnimationSequencer& sequencer);
/// Lines the rows' shows up in the order of the list, ready to play.
void ChainRowAnimations(UIAnimationSequencer& sequencer, const std::vector<Ref<ArenaPositionLabel>>& rows);

}  // namespace corvane::ui
