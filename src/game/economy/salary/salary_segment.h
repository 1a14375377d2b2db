#pragma once

#include "core/owned.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/economy/model/salary.h"
#include "game/ui/kelmar_timer.h"

namespace corvane::economy {

/// One slot of the salary's clip bar. While its clip fills, it writes the progress back into the shared record.
class SalarySegment final : public engine::Component {
 public:
  static void Describe(Fields<SalarySegment>& f);

  /// Without a clip the slot is empty.
  void ShowOwned(const Shared<Clip>& clip, std::string durationText);
  void ShowLocked(std::string durationText);

 private:
  void OnRetired() override;
  void OnTick(const std::string& text, int secondsLeft, bool completed);

  Ref<engine::Label> _timeLength;
  Ref<engine::Slider> _percentSlider;
  Ref<engine::SceneObject> _icon;
  Ref<engine::SceneObject> _lock;
  Owned<ui::KelmarTimer> _timer;
  Shared<Clip> _clip;
  float _totalSeconds = 0;
};

}  // namespace corvane::economy
