/*
 * Declares a component whose services come by injection through Services and whose objects are
 * filled through Describe; Construct uses both, so they have to be there before it runs. After
 * that, signals change `_path` and SetData changes `_isVisible`, and the two together decide which
 * panel shows.
 */
#pragma once

#include <optional>

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/dependency.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/economy/economy_fwd.h"
#include "game/ui/header/backstep_path.h"
#include "game/ui/header/header_signals.h"

namespace corvane::ui {

class KelmarButton;

/// The left of the header bar: who the player is or, away from the lounge, the way back.
class StaticCanvasHeader final : public engine::Component {
 public:
  StaticCanvasHeader();

  static void Describe(Fields<StaticCanvasHeader>& f);
  void Construct();

  // Refreshes the player's data as well. With true, it is still the depth of the path that picks
  // the player panel or the backstep panel.
  void SetData(bool isVisible);

 private:
  void GoToLounge();
  void OnBackstepSignalReceived(const HeaderBackstepSignal& step);
  void OnBackButtonClick(const HeaderBackstepClickSignal& click);
  void OnHeaderBackstepResetSignalReceived(const HeaderBackstepResetSignal& reset);
  void ShowPath();
  void PopulateAll();
  Async<> ShowRank();

  Ref<backend::ICharacterController> _character;
  Ref<SignalBus> _signalBus;
  Lazy<data::UiAssetService> _assets;
  // Asked for with TryGet, as there may be no such service; the rank sprite then uses index 0.
  Lazy<economy::ISalaryService> _salary;
  Lazy<data::ICloudSyncController> _sync;

  Ref<engine::Label> _name;
  Ref<engine::Label> _level;
  Ref<engine::Image> _rankImage;
  Ref<engine::SceneObject> _playerPanel;
  Ref<engine::SceneObject> _backstepPanel;
  Ref<engine::Label> _previousStateNameText;
  Ref<engine::Label> _currentStateNameText;
  Ref<KelmarButton> _backButton;

  BackstepPath _path;
  std::optional<int> _storedRank;
  // Until SetData turns this on, ShowPath keeps both panels off.
  bool _isVisible = false;
  /// A reset waits for the screen to change before the header shows it.
  bool _showsPathOnScreenChange = false;

 public:
  using Services =
      engine::Injected<&StaticCanvasHeader::_character, &StaticCanvasHeader::_signalBus, &StaticCanvasHeader::_assets,
                       &StaticCanvasHeader::_salary, &StaticCanvasHeader::_sync>;
};

}  // namespace corvane::ui
