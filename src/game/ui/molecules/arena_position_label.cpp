/*
 * Fills one row of an arena list and picks its colours. Content comes by two routes, FillOwnRow
 * from the player's character and FillPosition from a list entry. Both write the rank first, then
 * may wait for the emblem before writing the rest, so a caller gets control back while the row can
 * still be incomplete. The flag _isPlayer joins the parts: a fill or SetAsPlayer sets it, and it
 * decides whether character events refill the row and which look SetHighlighted picks. The free
 * functions format numbers for the rows and load their animations into a shared sequencer.
 */
#include "game/ui/molecules/arena_position_label.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/format.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/ui_codecs.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/model/character_payloads.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/economy/i_salary_service.h"
#include "game/ui/animation/ui_animation_sequencer.h"

namespace corvane::ui {
namespace {

void Write(const Ref<engine::Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

// Ranks below 1 count as none, as does Unranked: 0 gives the dash, 7 gives "7".
std::string RankText(int rank) {
  return rank < 1 || rank == ArenaPositionLabel::Unranked ? " - " : std::to_string(rank);
}

std::string RatingText(float average, const Culture& culture) {
  return FormatNumber(std::max(average, 1.0f), "F2", culture);
}

// The result is meant for the digits parameter of SetData. Ranks 3, 12 and 108 give 3.
int DigitsOfHighestRank(const std::vector<challenges::Position>& positions) {
  if (positions.empty()) return 1;
  return static_cast<int>(std::to_string(std::ranges::max(positions, {}, &challenges::Position::Rank).Rank).size());
}

// The list is cleared last, because an empty sequencer would have no rows left to bring to their
// final state.
void StopRowAnimations(UIAnimationSequencer& sequencer) {
  sequencer.Stop();
  sequencer.SetAllToFinalState();
  sequencer.UIAnimationGroups.clear();
}

// Appends to whatever the sequencer already holds, so call StopRowAnimations before chaining a new
// list. Rows without a group are skipped, but the row references themselves must not be null.
void ChainRowAnimations(UIAnimationSequencer& sequencer, const std::vector<Ref<ArenaPositionLabel>>& rows) {
  for (const auto& row : rows) {
    if (row->ShowAnimationGroup()) sequencer.UIAnimationGroups.push_back(row->ShowAnimationGroup());
  }
  sequencer.SetAllToInitialState();
}

CORVANE_COMPONENT(ArenaPositionLabel);

void ArenaPositionLabel::Describe(Fields<ArenaPositionLabel>& f) {
  using Self = ArenaPositionLabel;
  f("rank", &Self::_rank);
  f("level", &Self::_level);
  f("playerName", &Self::_name);
  f("avgRating", &Self::_avgRating);
  f("team", &Self::_team);
  f("teamContainer", &Self::_teamContainer);
  f("rankImage", &Self::_rankImage);
  f("images", &Self::_images);
  f("defaultBackground", &Self::_defaultBackground);
  f("selectedBackground", &Self::_selectedBackground);
  f("playerBackground", &Self::_playerBackground);
  f("playerSelectedBackground", &Self::_playerSelectedBackground);
  f("icons", &Self::_icons);
  f("defaultColor", &Self::_defaultColor);
  f("selectedColor", &Self::_selectedColor);
  f("lightBlueColor", &Self::_lightBlueColor);
  f("rankLayoutElement", &Self::_rankLayoutElement);
  f("showAnimationGroup", &Self::_showAnimationGroup);
  f.Operation("OnClicked", &Self::OnClicked);
}

void ArenaPositionLabel::Construct() {
  _character->OnCharacterChanged += {this, &ArenaPositionLabel::RefillOwnRow};
  _bus->Subscribe<backend::CharacterLeveledUpSignal>({this, &ArenaPositionLabel::RefillOwnRow});
}

// Both subscriptions name this row as the receiver, so they are taken back before it goes and no
// later event reaches it.
void ArenaPositionLabel::OnDestroy() {
  if (_character) _character->OnCharacterChanged.RemoveAll(*this);
  if (_bus) _bus->UnsubscribeAll(*this);
}

// Rows of other players get the same events and ignore them.
void ArenaPositionLabel::RefillOwnRow() {
  if (_isPlayer) SetData();
}

void ArenaPositionLabel::SetData(bool isChallenge) {
  FillOwnRow(isChallenge).Forget();
}

Async<> ArenaPositionLabel::FillOwnRow(bool isChallenge) {
  // Set before the first wait, so SetHighlighted already picks the player's look right after
  // SetData returns.
  _isPlayer = true;
  if (!_character) co_return Log::Error("ArenaPositionLabel: Set arena position label data controller issue.");
  const backend::ICharacterController& character = *_character;
  const int rank = character.Rank();
  Write(_rank, isChallenge ? " - " : RankText(rank));
  // Without a salary service the emblem of segment 0 is asked for, while FillPosition skips the
  // emblem in that case. The level, rating and team below are read after the wait, so they are the
  // character's values at that later moment.
  co_await ShowRankIcon(_salary ? _salary->Index() : 0);
  Write(_level, std::to_string(character.Level()));
  Write(_avgRating, RatingText(character.AvgStarRating(), data::LocalizationHelper::CurrentCulture()));
  const std::string tag = TagOf(character.Team());
  Write(_team, engine::Verbatim(tag));
  if (_name) {
    // Has to be read before the container is switched off at the end of this method.
    const bool showsTagApart = _team && _teamContainer && _teamContainer->ActiveInHierarchy();
    _name->SetText(!showsTagApart && !tag.empty()
                       ? engine::Localize("Parameter/combinedTeamPlayerNames")
                       : engine::Verbatim(challenges::Position{.Name = character.Name()}.NameWithoutNumber()));
  }
  if (_teamContainer) _teamContainer->SetActive(false);
}

void ArenaPositionLabel::SetData(const challenges::Position& position, int digits) {
  FillPosition(position, digits).Forget();
}

// The position is taken by value because the coroutine outlives the call: after the wait, the
// caller's reference may no longer be valid.
Async<> ArenaPositionLabel::FillPosition(challenges::Position position, int digits) {
  // A list entry with the character's own id becomes an own row, and later character events refill
  // it through FillOwnRow.
  _isPlayer = _character && position.PlayerId == _character->Id();
  _position = position;
  Write(_rank, RankText(position.Rank));
  // Three digits give 3 * 15.75 + 40 = 87.25. An unranked row keeps the width it had.
  if (_rankLayoutElement && position.Rank != Unranked)
    _rankLayoutElement->SetPreferredWidth(static_cast<float>(digits) * CharacterWidth + RankWidth);
  if (_salary) co_await ShowRankIcon(_salary->IndexOfRank(position.Rank));
  Write(_level, std::to_string(position.Level));
  std::string name = engine::Verbatim(position.NameWithoutNumber());
  Write(_avgRating, RatingText(position.Average, data::LocalizationHelper::CurrentCulture()));
  const std::string tag = TagOf(position.Team);
  Write(_team, engine::Verbatim(tag));
  // Switched on only to ask whether the layout has a visible place for the tag, since
  // ActiveInHierarchy also depends on the parents. If it has none, tag "ABC" and name "Kim" become
  // "[ABC]Kim". The container is switched off again below, and ShowTeam(true) brings it back.
  if (_teamContainer) _teamContainer->SetActive(true);
  const bool showsTagApart = _team && _teamContainer && _teamContainer->ActiveInHierarchy();
  if (!showsTagApart && !tag.empty()) name = fmt::format("[{}]{}", engine::Verbatim(tag), name);
  Write(_name, name);
  if (_teamContainer) _teamContainer->SetActive(false);
  // Comes last, so that a hidden row does not reappear with the texts of an earlier fill.
  Node().SetActive(true);
}

// Works from the position stored by FillPosition. FillOwnRow stores none, and without one the tag
// and the name count as empty.
void ArenaPositionLabel::ShowTeam(bool show) {
  const std::string tag = _position ? TagOf(_position->Team) : "";
  if (show) {
    Write(_team, engine::Verbatim(tag));
  } else {
    Write(_team, "");
    const std::string name = _position ? engine::Verbatim(_position->NameWithoutNumber()) : "";
    Write(_name, tag.empty() ? name : fmt::format("[{}]{}", engine::Verbatim(tag), name));
  }
  if (_teamContainer) _teamContainer->SetActive(show);
}

void ArenaPositionLabel::Hide() {
  Node().SetActive(false);
}

// Holds until the next fill, which sets the flag anew.
void ArenaPositionLabel::SetAsPlayer(bool isPlayer) {
  _isPlayer = isPlayer;
  Paint(isPlayer ? _playerBackground : _defaultBackground, _lightBlueColor, isPlayer ? _lightBlueColor : _defaultColor);
}

// The player's row changes only its background when highlighted. Other rows also change the
// colours of their texts and icons.
void ArenaPositionLabel::SetHighlighted(bool highlighted) {
  if (_isPlayer) {
    Paint(highlighted ? _playerSelectedBackground : _playerBackground, _lightBlueColor, _lightBlueColor);
  } else if (highlighted) {
    Paint(_selectedBackground, _selectedColor, _selectedColor);
  } else {
    Paint(_defaultBackground, _lightBlueColor, _defaultColor);
  }
}

void ArenaPositionLabel::Paint(const engine::Sprite& background, engine::Color numbers, engine::Color name) {
  for (const auto& image : _images) {
    if (image) image->SetSprite(background);
  }
  for (const auto& label : {_rank, _level, _avgRating}) {
    if (label) label->SetColor(numbers);
  }
  if (_name) _name->SetColor(name);
  for (const auto& icon : _icons) {
    if (icon) icon->SetColor(name);
  }
}

Async<> ArenaPositionLabel::ShowRankIcon(int segmentIndex) {
  // Ending early leaves the previous emblem in place and lets the waiting fill go on to its texts.
  if (!_rankImage || !_assets || segmentIndex < 0) co_return;
  engine::Sprite emblem = co_await _assets->GetRank(segmentIndex);
  _rankImage->SetOverrideSprite(std::move(emblem));
}

void ArenaPositionLabel::OnClicked() {
  if (OnClickAction) OnClickAction(Ref(this));
}

std::string ArenaPositionLabel::TagOf(const std::optional<social::Team>& team) const {
  return team ? team->Tag() : "";
}

}  // namespace corvane::ui
