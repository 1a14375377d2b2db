#pragma once

#include <optional>
#include <vector>

#include "engine/engine_fwd.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/economy/sources/i_source_controller.h"
#include "game/economy/sources/source_entry.h"
#include "game/economy/sources/source_event_hub.h"
#include "game/items/items_fwd.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::economy {

class SourceFeaturedItems;
class SourceTable_VFXHelper;

/// The source table. A first tap chooses a source, a second pays for it, and the table plays the opening; a free
/// source needs only the first. An `int` as the screen's data chooses the source of that id.
class SourceView final : public app::BaseView {
 public:
  static void Describe(Fields<SourceView>& f);

 private:
  enum class Phase { Table, Ready, Confirming, Playing, Rewards };

  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void Update() override;

  Async<> FinishLoading(std::optional<int> sourceToChoose);
  void SyncEntries();
  void AddEntry(const Shared<SourceData>& data, const Shared<SourceDetails>& details, int place);
  Ref<SourceEntry> FindEntry(int sourceId) const;
  void FollowTutorialSource();

  void OnOpenSourceIntentReceived(SourceEntry& entry, items::Currencies currency);
  void OnChosenCardClicked();
  /// False while an opening plays.
  bool ToReadyState(SourceEntry& entry);
  void PrepareTableEffects(const SourceDetails& details);
  void Confirm(items::Currencies currency);
  void Open(items::Currencies currency, backend::ITransactionController::Permission permission);
  void OnOpenSourceError(const backend::GSError& error);

  void OnLootReceived(const ISourceController::Loot& loot);
  void SpawnRewardTrailObjects();
  void OnSourceAnimationStateChanged(SourceEventHub::SourceAnimationState state);
  void OnRewardOkButtonClicked();

  void PushBackstep(std::string name, app::ViewData data);
  void StepBackToTable();
  void RestartTable();
  Routine RestartEntries();
  void ShowHeader(bool shown);

  SourceEntry::Stage _stage;
  engine::Template _sourceEntryPrefab;
  engine::Template _rewardTrail3DPrefab;
  Ref<engine::PageSnap> _sourceList;
  /// Takes the taps on the chosen crate.
  Ref<engine::SceneObject> _chosenCard;
  /// Stays over the tutorial's source, for the tutorial to point at.
  Ref<engine::RectTransform> _tutorialSourceDefPosition;
  Ref<SourceFeaturedItems> _sourceFeaturedItems;
  Ref<SourceTable_VFXHelper> _vfxHelper;
  Ref<engine::Timeline> _playableDirector;
  Ref<engine::Animator> _tableAnimator;
  std::string _tableIdleAnimationKey = "idle3";
  std::string _tableReadyAnimationKey = "ready3";
  Ref<engine::Transform> _shardInitialTransform;
  float _speedUpCoefficient = 1;
  float _shardSpawnDelay = 0;
  float _distanceBetweenShards = 2;
  std::string _readySfx;
  std::string _confirmSfx;

  Ref<ISourceController> _sources;
  Ref<items::ILootDropTableService> _drops;
  Ref<backend::ITransactionController> _transactions;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<app::IAudioController> _audio;

  Ref<engine::Camera> _mainCamera;
  std::vector<Ref<SourceEntry>> _sourceEntries;
  Ref<SourceEntry> _chosen;
  Phase _phase = Phase::Table;
  bool _isSpeedingUp = false;

 public:
  using Services = engine::Injected<&SourceView::_sources, &SourceView::_transactions, &SourceView::_tutorial,
                                    &SourceView::_audio, &SourceView::_drops>;
};

}  // namespace corvane::economy
