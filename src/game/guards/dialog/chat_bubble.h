#pragma once

#include <string_view>

#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace corvane::guards {

/// A speech bubble of a `Conversation`: it fades one line in, holds it and fades it out. Inactive between lines.
class ChatBubble final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;

  static void Describe(Fields<ChatBubble>& f);

  /// Ignored while a line shows. A term without a text shows nothing, and never completes.
  void Show(std::string_view term);
  /// Vanishes at once, without completing.
  void Skip() const { SetActive(false); }

  /// A line was shown to its end, and the pause after it is over.
  Event<> OnComplete;

 private:
  void OnDisable() override;
  Routine Chat();

  Ref<engine::Label> _bubble;
  float _fadeSpeedSeconds = 1.25f;
  float _pauseTimeSeconds = 2.5f;
  float _pauseAfterTimeSeconds = 1.5f;
  bool _isRunning = false;
};

}  // namespace corvane::guards
