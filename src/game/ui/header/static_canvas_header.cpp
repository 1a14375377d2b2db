/*
 * Draws the left of the header from the step path: at the lounge the player's name, level and
 * rank, further in the titles of the current and the previous step. Signal handlers change `_path`
 * first and leave the drawing to ShowPath, which works out both panels and both titles afresh from
 * the path and `_isVisible`. Player data takes a separate way through PopulateAll, and the rank
 * sprite goes on from there by itself, since it has to wait for the cloud sync.
 */
#include "game/ui/header/static_canvas_header.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/app/view_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/i_salary_service.h"
#include "game/ui/kelmar_button.h"

namespace corvane::ui {
namespace {

constexpr Logger HeaderLog("StaticCanvasHeader: ");

std::string TitleOf(const HeaderBackstepSignal& step) {
  return engine::Localization::Get().Translate(step.StateName).value_or(step.StateName);
}

/// The step that a tap on the back button returns to. A team's step is named by the team itself.
std::string PreviousTitleOf(const HeaderBackstepSignal& step) {
  // Unlike in TitleOf, an empty translation counts as missing here, so the name stands in for it.
  if (auto title = engine::Localization::Get().Translate(step.StateName); title && !title->empty()) return *title;
  HeaderLog.Warning("Translation not found for {}, it better be a team name!!!", step.StateName);
  return step.StateName;
}

}  // namespace

CORVANE_COMPONENT(StaticCanvasHeader);

// The path starts with the lounge, so a step back from depth one runs GoToLounge. The callback
// only keeps `this`; the bus is not touched until it runs.
StaticCanvasHeader::StaticCanvasHeader() : _path({"Help/Headline/Lounge", {this, &StaticCanvasHeader::GoToLounge}}) {}

void StaticCanvasHeader::Describe(Fields<StaticCanvasHeader>& f) {
  f("playerName", &StaticCanvasHeader::_name).Required();
  f("level", &StaticCanvasHeader::_level).Required();
  f("rank", &StaticCanvasHeader::_rankImage).Required();
  f("playerPanel", &StaticCanvasHeader::_playerPanel).Required();
  f("backstepPanel", &StaticCanvasHeader::_backstepPanel).Required();
  f("previous", &StaticCanvasHeader::_previousStateNameText).Required();
  f("current", &StaticCanvasHeader::_currentStateNameText).Required();
  f("back", &StaticCanvasHeader::_backButton).Required();
}

void StaticCanvasHeader::Construct() {
  _character->OnCharacterChanged += {this, &StaticCanvasHeader::PopulateAll};
  _signalBus->Subscribe<Shared<backend::CharacterData>>({this, &StaticCanvasHeader::PopulateAll});
  _signalBus->Subscribe(this, &StaticCanvasHeader::OnBackstepSignalReceived);
  _signalBus->Subscribe(this, &StaticCanvasHeader::OnBackButtonClick);
  _signalBus->Subscribe(this, &StaticCanvasHeader::OnHeaderBackstepResetSignalReceived);
  _signalBus->Subscribe<HeaderBackstepRemoveSignal>({this, [this](const HeaderBackstepRemoveSignal& step) {
                                                       _path.Remove(step.StateName);
                                                       ShowPath();
                                                     }});
  _signalBus->Subscribe<HeaderBackstepRestoreSignal>({this, [this] {
                                                        _path.Restore();
                                                        // The restored path is drawn right below, so a
                                                        // redraw that a reset left waiting for the next
                                                        // screen is dropped.
                                                        _showsPathOnScreenChange = false;
                                                        ShowPath();
                                                      }});
  _signalBus->Subscribe<app::ViewChangedSignal>({this, [this] {
                                                   if (std::exchange(_showsPathOnScreenChange, false)) ShowPath();
                                                 }});
  _backButton->OnClick += {this, [this] { OnBackButtonClick({}); }};
  engine::Localization::Get().Localized += {this, &StaticCanvasHeader::ShowPath};
}

void StaticCanvasHeader::SetData(bool isVisible) {
  _isVisible = isVisible;
  PopulateAll();
  ShowPath();
}

void StaticCanvasHeader::GoToLounge() {
  _signalBus->Fire(app::ChangeViewSignal{app::States::Lounge});
}

void StaticCanvasHeader::OnBackstepSignalReceived(const HeaderBackstepSignal& step) {
  // The index is the one that a new step would get: with the lounge and two steps on the path, the
  // depth is 2 and the index 3.
  if (step.StateName.empty()) HeaderLog.Error("Null or empty state name at index {}", _path.Depth() + 1);
  _path.Push(step);
  ShowPath();
}

void StaticCanvasHeader::OnBackButtonClick(const HeaderBackstepClickSignal& click) {
  // Pop runs the action before the header is redrawn, so ShowPath also sees whatever that action
  // did to the path.
  _path.Pop(click.IsSilent);
  ShowPath();
}

void StaticCanvasHeader::OnHeaderBackstepResetSignalReceived(const HeaderBackstepResetSignal& reset) {
  _path.Reset();
  _showsPathOnScreenChange = reset.UntilScreenChanges;
  if (!reset.UntilScreenChanges) ShowPath();
}

void StaticCanvasHeader::ShowPath() {
  const bool inside = _path.Depth() > 0;
  _playerPanel->SetActive(_isVisible && !inside);
  _backstepPanel->SetActive(_isVisible && inside);
  // The lounge needs nothing from the backend.
  _backButton->CheckConnectivity = _path.Depth() > 1;
  if (!_path.Current().StateName.empty()) _currentStateNameText->SetText(TitleOf(_path.Current()));
  // Previous needs a depth of one or more: at zero its index would wrap round and `at` would
  // throw.
  _previousStateNameText->SetText(inside ? PreviousTitleOf(_path.Previous()) : "");
}

void StaticCanvasHeader::PopulateAll() {
  const std::string& name = _character->Name();
  const std::size_t number = name.find('#');
  // "Rook#1234" shows as "Rook", and a name without '#' shows whole, as substr takes npos for the
  // rest. "#12" is kept, since cutting it would leave nothing.
  _name->SetText(number == 0 ? name : name.substr(0, number));
  _level->SetText(std::to_string(_character->Level()));
  // `_storedRank` starts out empty, so the first call draws the rank; after that it takes a
  // changed rank.
  if (std::exchange(_storedRank, _character->Rank()) != _character->Rank()) ShowRank().Forget();
}

Async<> StaticCanvasHeader::ShowRank() {
  co_await WaitUntil([this] { return _sync->IsInitialized(); });
  // Looked up after the wait, so the index is the one of that moment, or 0 without a salary
  // service. The character's rank only triggers this and does not pick the sprite.
  const Ref<economy::ISalaryService> salary = _salary.TryGet();
  data::ShowOverrideSprite(_rankImage, _assets->GetRank(salary ? salary->Index() : 0));
}

}  // namespace corvane::ui
