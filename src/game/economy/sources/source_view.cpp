/*
 * Runs the table screen as a state machine held in _phase. A tap leads from Table to Ready, a
 * confirmation to Confirming, received loot to Playing, and the end of the opening animation to
 * Rewards; RestartTable brings any of these back to Table. Taps and loot are checked against the
 * phase and ignored out of turn. The permission and the opening itself answer later through
 * callbacks, so the choice is checked again when the permission arrives. SyncEntries runs beside
 * all this whenever the controller's data changes, and may take the chosen entry away.
 */
#include "game/economy/sources/source_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/localization.h"
#include "engine/ui/page_snap.h"
#include "engine/ui/scroll_view.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/data/localization/terms.h"
#include "game/economy/model/source_rules.h"
#include "game/economy/sources/reward_trail_3d.h"
#include "game/economy/sources/source_featured_items.h"
#include "game/economy/sources/source_table_vfx_helper.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/click_block.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/loading_panel_signal.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::economy {
namespace {

using namespace engine;
using items::Currencies;
using tutorial::TutorialHooks;
using tutorial::TutorialSignal;

constexpr double SettleSeconds = 0.1;
/// The table's blends, as shares of the pass of the state that it leaves.
constexpr float TableTurnFade = 0.05f;
constexpr float TableRestartFade = 0.1f;

// The fade's length depends on the state being left: a share of 0.05 of a state that lasts 4
// seconds blends for 0.2 seconds.
void BlendTable(Animator& table, const std::string& state, float share) {
  table.CrossFade(state, share * table.CurrentState().Length);
}
/// For a source without a loot table.
constexpr int PlainLook = 1;

// The entries are made as the screen loads.
[[maybe_unused]] const bool EntriesAreCompiledAhead =
    engine::SceneManager::AddAssetField("SourceView", "sourceEntryPrefab", &engine::SceneManager::CompileTemplate);

}  // namespace

CORVANE_COMPONENT(SourceView);

// SpawnRewardTrailObjects and OnChosenCardClicked have no caller in this class; they are reached
// through the operation names given here, so a renamed string breaks the link without a compile
// error.
void SourceView::Describe(Fields<SourceView>& f) {
  using Self = SourceView;
  f.Base<BaseView>();
  f("stage", &Self::_stage).Required();
  f("sourceEntryPrefab", &Self::_sourceEntryPrefab).Required();
  f("rewardTrail3DPrefab", &Self::_rewardTrail3DPrefab).Required();
  f("sourceList", &Self::_sourceList).Required();
  f("chosenCard", &Self::_chosenCard).Required();
  f("tutorialSourceDefPosition", &Self::_tutorialSourceDefPosition).Required();
  f("sourceFeaturedItems", &Self::_sourceFeaturedItems).Required();
  f("vfxHelper", &Self::_vfxHelper).Required();
  f("playableDirector", &Self::_playableDirector).Required();
  f("tableAnimator", &Self::_tableAnimator).Required();
  f("tableIdleAnimationKey", &Self::_tableIdleAnimationKey);
  f("tableReadyAnimationKey", &Self::_tableReadyAnimationKey);
  f("shardInitialTransform", &Self::_shardInitialTransform).Required();
  f("speedUpCoefficient", &Self::_speedUpCoefficient);
  f("shardSpawnDelay", &Self::_shardSpawnDelay);
  f("distanceBetweenShards", &Self::_distanceBetweenShards);
  f("readySfx", &Self::_readySfx);
  f("confirmSfx", &Self::_confirmSfx);
  f.Operation("SpawnRewardTrailObjects", &Self::SpawnRewardTrailObjects);
  f.Operation("OnChosenCardClicked", &Self::OnChosenCardClicked);
}

void SourceView::OnLoad(const app::ViewData& data) {
  _mainCamera = Camera::Main();
  // There may be no main camera. When there is one, it stays off for as long as this screen lives,
  // and OnDispose switches it on again.
  if (_mainCamera) _mainCamera->SetEnabled(false);
  Scenes().SetActive(*Node().GetScene());

  _sources->OnSourceDetailsChanged += {this, &SourceView::SyncEntries};
  _sources->OnSourceDetailChanged += {this, [this](const Shared<SourceData>&) { SyncEntries(); }};
  _sources->OnLootReceived += {this, &SourceView::OnLootReceived};
  SourceEventHub::OnSourceAnimationStateChanged() += {this, &SourceView::OnSourceAnimationStateChanged};

  // Shows what the controller already holds. The handlers above are in place before details are
  // requested, so the answer arrives as another SyncEntries. A request that is already running is
  // not repeated.
  SyncEntries();
  if (!_sources->IsInitialized() && !_sources->IsInitializing()) _sources->GetSourceDetails();
  PushBackstep("Common/Source", {});
  // The pointer form of any_cast gives null for empty data or another type instead of throwing,
  // and then no source is chosen.
  const int* sourceId = std::any_cast<int>(&data);
  FinishLoading(sourceId ? std::optional(*sourceId) : std::nullopt).Forget();
}

void SourceView::OnDispose() {
  if (_mainCamera) _mainCamera->SetEnabled(true);
  SourceEventHub::OnSourceAnimationStateChanged().Clear();
}

// Loading counts as completed only after the short delay. The source is chosen last, once the
// loading panel has been told to go, and through the entry's own click handler, so it takes the
// same path as a tap. An id without an entry is ignored.
Async<> SourceView::FinishLoading(std::optional<int> sourceToChoose) {
  co_await Delay(SettleSeconds);
  Bus().Fire(TutorialSignal{TutorialHooks::Source_Loaded});
  IsLoadingCompleted = true;
  Bus().Fire(ui::LoadingPanelSignal{false});
  if (!sourceToChoose) co_return;
  if (const auto entry = FindEntry(*sourceToChoose)) entry->OnCardButtonClicked();
}

// Rebuilds the list in the order of the player's data and reuses entries by source id. The old
// entries move to `gone`, each one still wanted is taken out again, and whatever is left loses its
// page. A source without details is skipped, so an entry it had before is removed as well.
void SourceView::SyncEntries() {
  const auto sources = _sources->PlayerSourceData();
  const auto definitions = _sources->SourceDetails();
  auto gone = std::exchange(_sourceEntries, {});
  for (const auto& data : sources) {
    const auto details =
        std::ranges::find_if(definitions, [&](const auto& it) { return it->SourceId == data->SourceId; });
    if (details == definitions.end()) {
      Log::Warning("SetDetails: {} wasn't found", data->SourceId);
      continue;
    }
    const auto known = std::ranges::find_if(gone, [&](const auto& it) { return it->SourceId() == data->SourceId; });
    if (known == gone.end()) {
      // The place is the number of entries kept so far, so skipped sources leave no hole: of
      // sources 3, 5 and 7, with no details for 5, source 7 gets place 1.
      AddEntry(data, *details, static_cast<int>(_sourceEntries.size()));
    } else {
      // The reference is copied into the new list before it is erased from the old one, because
      // `known` points into `gone`.
      _sourceEntries.emplace_back(*known)->UpdateDetails(data, *details);
      gone.erase(known);
    }
  }
  // The index is read just before each removal, since pages added or removed earlier may have
  // shifted it.
  for (const auto& entry : gone) _sourceList->RemovePage(entry->Node().SiblingIndex());
  // Losing the chosen source sends the player back only while the choice waits for a confirmation.
  // Once confirmed, Open deals with a choice that has disappeared.
  if (_phase == Phase::Ready && std::ranges::count(gone, _chosen) > 0) StepBackToTable();
  _sourceList->GetComponent<ScrollView>()->SetEnabled(!_tutorial->TutorialIsInProgress());
}

void SourceView::AddEntry(const Shared<SourceData>& data, const Shared<SourceDetails>& details, int place) {
  const auto entry =
      Instantiate<SourceEntry>(_sourceEntryPrefab, this, {.Name = fmt::format("source{}", data->SourceId)});
  // The page is added first and then moved to its place among its siblings.
  _sourceList->AddPage(entry->Node());
  entry->Node().SetSiblingIndex(place);
  entry->SetDetails(_stage, data, details);
  entry->OnOpenSourceIntent += {this, &SourceView::OnOpenSourceIntentReceived};
  // Outside the Table phase the other entries have been hidden by ToReadyState, so one that
  // arrives late has to be hidden too.
  if (_phase != Phase::Table) entry->PlayHideAnimation();
  _sourceEntries.push_back(entry);
}

// Gives null when no entry has this id; callers must test for it.
Ref<SourceEntry> SourceView::FindEntry(int sourceId) const {
  const auto found = std::ranges::find_if(_sourceEntries, [=](const auto& it) { return it->SourceId() == sourceId; });
  return found != _sourceEntries.end() ? *found : nullptr;
}

void SourceView::Update() {
  if (_tutorial->TutorialIsInProgress()) FollowTutorialSource();
  // One moment of holding is enough: the flag and the speed stay until RestartTable clears them.
  // With a coefficient of 1 the timeline runs at twice its speed.
  if (_phase == Phase::Playing && Input::Current().IsPointerHeld()) {
    _isSpeedingUp = true;
    _playableDirector->Speed = 1 + _speedUpCoefficient;
  }
}

// Runs each frame of the tutorial, so the marker keeps up with an entry that moves. The entry's
// rectangle is converted into the space of the marker's parent; only the width and x are taken
// over, and the marker keeps its own y.
void SourceView::FollowTutorialSource() {
  const auto entry = FindEntry(TutorialSourceId);
  if (!entry) return;
  const Rect place = entry->GetComponent<RectTransform>()->RectIn(*_tutorialSourceDefPosition->ParentRect());
  _tutorialSourceDefPosition->SetWidth(entry->GetComponent<RectTransform>()->Width());
  _tutorialSourceDefPosition->SetAnchoredPosition({place.Center().x, _tutorialSourceDefPosition->AnchoredPosition().y});
}

// At the table any entry can be chosen; in Ready only the chosen one is heard, and its tap
// confirms. In the other phases taps do nothing, which keeps a second tap from paying twice.
void SourceView::OnOpenSourceIntentReceived(SourceEntry& entry, Currencies currency) {
  if (_phase == Phase::Table) {
    _audio->PlayEffect(_readySfx);
    if (!ToReadyState(entry)) return;
    // A timer source, or any source during the tutorial, goes on to the confirmation within the
    // same tap.
    if (currency == Currencies::Timer || _tutorial->TutorialIsInProgress()) Confirm(currency);
  } else if (_phase == Phase::Ready && _chosen.Get() == &entry) {
    if (_sources->IsOpening()) return Log::Info("block OnOpenSourceIntentReceived because source is opening");
    Confirm(currency);
  }
}

void SourceView::OnChosenCardClicked() {
  if (_chosen) _chosen->OnCardButtonClicked();
}

bool SourceView::ToReadyState(SourceEntry& entry) {
  if (_sources->IsOpening()) {
    Log::Info("block ToReadyState because source is opening ");
    return false;
  }
  // The phase and the choice are set before the entries are touched, because the loop below spares
  // _chosen and hides the rest.
  _phase = Phase::Ready;
  _chosen = &entry;

  const auto& tables = entry.Details().TableDistribution;
  const auto possible = _sources->GetTableItems(tables);
  PrepareTableEffects(entry.Details());
  _sourceFeaturedItems->SetActive(true);
  _sourceFeaturedItems->SetItems(possible, _sources->GetItemChances(tables));

  for (const auto& other : _sourceEntries) {
    if (other != _chosen) other->PlayHideAnimation();
  }
  entry.PlaySlidingToCenterAnimation();
  _chosenCard->SetActive(true);
  BlendTable(*_tableAnimator, _tableReadyAnimationKey, TableTurnFade);
  _vfxHelper->BackgroundFadeOut();
  Bus().Fire(TutorialSignal{TutorialHooks::Source_Ready});
  // The step carries the source id, so that it can reopen this source after the screen has gone.
  PushBackstep(Localize(fmt::format("{}/{}", data::Categories::SourceDesc, entry.SourceId())), entry.SourceId());
  return true;
}

void SourceView::PrepareTableEffects(const SourceDetails& details) {
  const int highest = HighestRarity(
      details, [this](int tableId) -> Shared<items::LootTables> { return _drops->GetLootTableInfo(tableId); });
  const bool hasTable = !details.TableDistribution.empty();
  // The reset restores the table's light, so it must precede the new colour. Without loot tables,
  // the look and the container colour both use index 1, whatever the details say.
  _vfxHelper->ResetSourceEffects();
  _vfxHelper->ChangeSourceColor(hasTable ? details.VisualEffectId : PlainLook);
  _vfxHelper->SetShardContainerColor(hasTable ? highest : PlainLook);
}

void SourceView::Confirm(Currencies currency) {
  // Leaving Ready at once shuts out further taps while the permission is pending.
  _phase = Phase::Confirming;
  _audio->PlayEffect(_confirmSfx);
  ShowHeader(false);
  // The price of one opening: the amount cannot be set above what the player can pay for. The tutorial's opening is
  // its starting package, which costs nothing.
  items::CostsData price;
  if (!_tutorial->TutorialIsInProgress())
    price.CurrencyCosts.emplace(PriceKey(currency, _chosen->SourceId()), _chosen->Cost());
  using Permission = backend::ITransactionController::Permission;
  _transactions->PreProcessTransaction(price, {this, [this, currency](Permission given) { Open(currency, given); }});
}

// Answers the permission request. Without a permission the choice stands and the player is back in
// Ready with the header shown. With one, the phase stays Confirming until either OnLootReceived or
// OnOpenSourceError ends the wait.
void SourceView::Open(Currencies currency, backend::ITransactionController::Permission permission) {
  // The entry can disappear while the permission is pending, and everything below needs it.
  if (!_chosen) return StepBackToTable();
  if (!permission) {
    _phase = Phase::Ready;
    return ShowHeader(true);
  }
  _chosen->HideUIElements();
  _chosenCard->SetActive(false);
  _sourceFeaturedItems->SetActive(false);
  ui::ClickBlock::SetBlockAsync(_sources->OpenSourceAsync(*permission, _chosen->SourceId(), currency, _chosen->Amount(),
                                                          {this, &SourceView::OnOpenSourceError}))
      .Forget();
}

void SourceView::OnOpenSourceError(const backend::GSError& error) {
  Bus().Fire(ui::NoticePopupSignal::FromError(error));
  StepBackToTable();
}

void SourceView::OnLootReceived(const ISourceController::Loot&) {
  // Loot can reach this handler without a confirmed opening here; only in Confirming does it start
  // the animation.
  if (_phase != Phase::Confirming) return;
  _phase = Phase::Playing;
  for (const auto& entry : _sourceEntries) entry->PlayOpeningAnimation();
  _playableDirector->Play();
}

// Sends out one trail for each cached reward, staggered by its index. With a delay of 0.4 and a
// speed of 2 the interval is 0.2, so the third trail gets 0.4. The speed is fixed at this moment;
// a hold that begins later reaches only the timeline.
void SourceView::SpawnRewardTrailObjects() {
  const auto& rewards = _transactions->CachedRewards();
  const std::vector<glm::vec3> offsets = RewardTrail3D::ShardOffsets(rewards, _distanceBetweenShards);
  const float speed = _isSpeedingUp ? _speedUpCoefficient : 1;
  const float interval = _shardSpawnDelay / speed;
  for (std::size_t index = 0; index < rewards.size(); ++index) {
    Instantiate<RewardTrail3D>(_rewardTrail3DPrefab, _shardInitialTransform)
        ->Initialize(_vfxHelper, _shardInitialTransform->Position() + offsets[index],
                     rewards[index]->RarityRoll.value_or(0), interval * static_cast<float>(index), speed);
  }
}

void SourceView::OnSourceAnimationStateChanged(SourceEventHub::SourceAnimationState state) {
  // Other states of the animation need nothing from this screen.
  if (state != SourceEventHub::SourceAnimationState::FinishedOpening) return;
  _phase = Phase::Rewards;
  _transactions->ShowAndDisposeCachedRewards(false, {this, &SourceView::OnRewardOkButtonClicked});
  BlendTable(*_tableAnimator, _tableIdleAnimationKey, TableTurnFade);
}

void SourceView::OnRewardOkButtonClicked() {
  // The table is restored before the tutorial hears that the reward was collected, so whatever it
  // does next meets the Table phase.
  StepBackToTable();
  Bus().Fire(TutorialSignal{TutorialHooks::Reward_Collected});
}

// Adds a header step that leads back here. If the screen has gone, the step opens it again with
// the stored data. If it is still alive, only the step without data, the table's own, restarts the
// table; a source's step does nothing.
void SourceView::PushBackstep(std::string name, app::ViewData data) {
  // The step outlives this screen when the player goes on to another, so the bus owns its action.
  const auto comeBack = [view = Ref<SourceView>(this), bus = Ref<SignalBus>(&Bus()), data = std::move(data)] {
    if (!view) return bus->Fire(app::ChangeViewSignal{app::States::Source, data});
    if (!data.has_value()) view->RestartTable();
  };
  Bus().Fire(ui::HeaderBackstepSignal{std::move(name), {&Bus(), comeBack}});
}

// The click signal makes the header take its step back, which may already run RestartTable through
// that step's action. The direct call below covers the case where it does not.
void SourceView::StepBackToTable() {
  ShowHeader(true);
  Bus().Fire(ui::HeaderBackstepClickSignal{});
  // The header's path may have been cut meanwhile.
  RestartTable();
}

void SourceView::RestartTable() {
  // Sets the phase and tests the old one in a single move, so a second call, as from
  // StepBackToTable, returns here and starts nothing twice.
  if (std::exchange(_phase, Phase::Table) == Phase::Table) return;
  _chosen.Reset();
  _isSpeedingUp = false;
  _playableDirector->Stop();
  // A sped-up opening would otherwise leave its speed to the next one.
  _playableDirector->Speed = 1;
  BlendTable(*_tableAnimator, _tableIdleAnimationKey, TableRestartFade);
  _chosenCard->SetActive(false);
  _sourceFeaturedItems->SetActive(false);
  _vfxHelper->BackgroundFadeIn();
  _stage.CardTarget->SetActive(true);
  StartRoutine(RestartEntries());
}

Routine SourceView::RestartEntries() {
  // The table's own return goes first.
  co_await NextFrame();
  co_await NextFrame();
  // A choice made meanwhile keeps its crate where it is.
  if (_phase != Phase::Table) co_return;
  // Were this to run after a new choice, it would switch off that source's light and effects,
  // hence the phase check above.
  _vfxHelper->ResetSourceEffects();
  for (const auto& entry : _sourceEntries) entry->RestartState();
}

void SourceView::ShowHeader(bool shown) {
  // HeaderValue is kept between calls and sent whole, so its other settings go out unchanged.
  HeaderValue.HideHeader = !shown;
  Bus().Fire(HeaderValue);
}

}  // namespace corvane::economy
