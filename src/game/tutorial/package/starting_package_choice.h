#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/object.h"
#include "core/ref.h"
#include "engine/engine_fwd.h"

namespace corvane::tutorial {

class CharacterPackageSelector;
class IFTUEController;
struct TutorialSignal;

/// Opens the choice of a starting package when the lounge loads during the tutorial, shows it once the tutorial
/// reaches that phase, and ends it when the player has chosen or the tutorial has ended. One exists at a time.
class StartingPackageChoice final : public Object {
 public:
  static constexpr std::string_view Template = "tutorial/package_selector";

  StartingPackageChoice(Ref<engine::SceneObject> parent, SignalBus& bus, IFTUEController& tutorial);
  ~StartingPackageChoice() override;

  /// Does nothing while one is shown or on its way.
  Async<> Show();
  bool IsShown() const;

 private:
  void OnTutorialSignal(const TutorialSignal& signal);
  void Release();

  Ref<engine::SceneObject> _parent;
  SignalBus& _bus;
  IFTUEController& _tutorial;
  Ref<CharacterPackageSelector> _selector;
  bool _loading = false;
};

}  // namespace corvane::tutorial
