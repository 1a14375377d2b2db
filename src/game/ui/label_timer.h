#pragma once

#include <vector>

#include "core/owned.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/ui/kelmar_timer.h"

namespace corvane::ui {

/// Writes a timer into the label of its object: `<Label id="ends"><LabelTimer/></Label>`, then
/// `_ends->Timer().SetTimer(seconds)`. With `ago="true"` it reads "3 hours ago"; `formats` lists other terms.
class LabelTimer final : public engine::Component {
 public:
  using Requires = engine::Components<engine::Label>;
  static void Describe(Fields<LabelTimer>& f);

  LabelTimer();

  KelmarTimer& Timer() const { return *_timer; }
  engine::Label& GetLabel() const;
  /// A countdown keeps its last text; a count-up is cleared.
  void TerminateTimer();

  /// Raised after the label was cleared.
  Event<> OnTimerComplete;

 private:
  void OnRetired() override;
  void UseAgoFormats(bool ago);
  void OverrideFormats(const std::vector<KelmarTimer::TimerLocaOverride>& formats);

  Owned<KelmarTimer> _timer;
};

}  // namespace corvane::ui
