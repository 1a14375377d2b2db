#pragma once

#include "core/container.h"
#include "core/core_fwd.h"
#include "engine/scene/component.h"
#include "game/tutorial/dialogue/dialogue_signals.h"

namespace corvane::tutorial {

class DialogueComponent;
class IFTUEController;

/// The talking heads of the tutorial and the quest lines: it types out one line after another. There is one, on the
/// static canvas, and everything reaches it through the signals of dialogue_signals.h.
class DialoguePopup final : public engine::Component {
 public:
  using Signal = DialoguePopupSignal;

  /// Above the other popups. Highlights sort themselves above this.
  static constexpr int CanvasOrder = 350;

  static void Describe(Fields<DialoguePopup>& f);
  void Construct();

 private:
  void Update() override;
  void OnSignal(const Signal& signal);
  void OnHole(const Background3DHoleSignal& signal);
  void ShowLine();
  void ServeTutorial(DialoguePayload& line);
  void StopTyping();
  void TryShowNextDialogue();
  void Close();
  DialogueComponent& Active() const;

  Ref<SignalBus> _bus;
  Lazy<IFTUEController> _tutorial;
  Ref<DialogueComponent> _compact;
  Ref<DialogueComponent> _full;
  std::vector<DialoguePayload> _payloads;
  Callback<void()> _endCallback;
  std::size_t _payloadIndex = 0;
  /// Counts lines and closes, so that a line can tell that what it called has replaced it.
  int _turn = 0;
  bool _useFull = false;
  bool _animating = false;

 public:
  using Services = engine::Injected<&DialoguePopup::_bus, &DialoguePopup::_tutorial>;
};

}  // namespace corvane::tutorial
