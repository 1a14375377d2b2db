/*
 * Feeds a notification badge with the number of salary clips ready to collect, read from the
 * salary controller each time rather than kept here.
 */
#include "engine/scene/component_type.h"
#include "game/economy/salary/i_salary_controller.h"
#include "game/ui/notification_counter.h"

namespace corvane::economy {

/// The full clips that wait to be collected: `<CountBadge with="SalaryAvailableClipsCounter"/>`.
class SalaryAvailableClipsCounter final : public ui::NotificationCounter {
 public:
  int Value() const override { return _salary ? _salary->CollectableClips() : 0; }

 private:
  void OnInitialize() override {
    // The controller trims its details before it raises the claim event, so this check already
    // sees the lower count.
    _salary->OnClaimSalaryReceived += {this, &NotificationCounter::CheckValues};
    _salary->OnSalaryDetailsReceived += {this, &NotificationCounter::CheckValues};
    _salary->OnSalaryRewardTableReceived += {this, &NotificationCounter::CheckValues};
  }
  // Held details are announced at once, and the backend's answer corrects the count later.
  void CheckData() override { _salary->GetSalaryRewardDetails(true); }

  Ref<ISalaryController> _salary;

 public:
  using Services = engine::Injected<&SalaryAvailableClipsCounter::_salary>;
};

CORVANE_COMPONENT(SalaryAvailableClipsCounter);

}  // namespace corvane::economy
