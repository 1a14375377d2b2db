#pragma once

#include <array>
#include <vector>

#include "core/async.h"
#include "core/container.h"
#include "core/core_fwd.h"
#include "core/event.h"
#include "core/routine.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/battle/battle_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/items_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::tutorial {

class CharacterPackage;
class PackageGuardStage;

/// The choice of a starting package: a view of the three guards, then their cards to browse and confirm. The guards
/// are the live models, drawn by the stage of `StageTemplate` over their spots. The number chosen is kept in the secure
/// storage, where the tutorial's source finds it. `StartingPackageChoice` makes and ends it.
class CharacterPackageSelector final : public engine::Component {
 public:
  static constexpr std::string_view StorageKey = "StartingPackage";
  static constexpr int PackageCount = 3;
  static constexpr std::string_view StageTemplate = "tutorial/character_selection_camera";

  static void Describe(Fields<CharacterPackageSelector>& f);
  void Construct(Ref<items::IGameItemService> catalogue);

  void ShowDefault();
  /// From the view of all three.
  void ShowPackage(int package);
  /// Brings that package in from the right, or from the left.
  void ScrollToPackageRight(int package);
  void ScrollToPackageLeft(int package);
  /// The confirm button of a card.
  void SelectPackage(int package);

  /// Once its closing fade is over.
  Event<> OnReleased;

  /// The guard of that package, wherever it stands; empty while it loads.
  Ref<battle::IGuardObject> Guard(int package) const;
  /// Whether the guards stand on their cards rather than in the view of all three.
  bool GuardsOnCards() const { return _guardsOnCards; }

 private:
  void OnDestroy() override;
  Async<> LoadGuards();
  void AssignGuardModels();
  CharacterPackage& Card(int package) const;
  /// Without seconds every card jumps to its place; with them, all but the `jumping` package glide there.
  void Place(int centre, float seconds = 0, int jumping = 0);
  Routine Glide(Ref<engine::RectTransform> card, float targetX, float seconds);
  Routine ReportViewed();
  Async<> ConfirmLater(int package);
  void Confirm(int package);

  Ref<SignalBus> _bus;
  Shared<platform::PlatformServices> _platform;
  Ref<guards::IGuardLoadingService> _guardPool;
  Ref<engine::SceneObject> _packageDefault;
  /// Where each guard stands in the view of all three, package 1 first.
  std::vector<Ref<engine::RectTransform>> _defaultSpots;
  Ref<PackageGuardStage> _stage;
  std::array<Ref<battle::IGuardObject>, PackageCount> _guards;
  bool _guardsOnCards = false;
  std::vector<Ref<CharacterPackage>> _packages;
  /// Left, centre and right.
  std::vector<Ref<engine::RectTransform>> _selectionPositions;
  Ref<engine::CanvasGroup> _canvasGroup;
  float _selectionScrollTime = 0.5f;
  float _scrollLeftTime = 1.0f;
  float _characterSelectionDelay = 3.0f;
  bool _scrolling = false;
  bool _showedFormationStep = false;
  bool _closing = false;

 public:
  using Services = engine::Injected<&CharacterPackageSelector::_bus, &CharacterPackageSelector::_platform,
                                    &CharacterPackageSelector::_guardPool>;
};

}  // namespace corvane::tutorial
