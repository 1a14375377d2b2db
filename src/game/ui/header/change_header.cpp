// Components that let a template change the header as a part of a screen comes and goes.

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/ui/header_values.h"

namespace corvane::ui {
namespace {

class ChangeHeader : public engine::Component {
 public:
  static void Describe(Fields<ChangeHeader>& f) { f("header", &ChangeHeader::_values); }
  void Construct(Ref<SignalBus> bus) { _signalBus = std::move(bus); }

 protected:
  void Fire() const {
    if (_signalBus) _signalBus->Fire(_values);
  }

 private:
  Ref<SignalBus> _signalBus;
  HeaderValues _values;
};

class ChangeHeaderWhenEnabled final : public ChangeHeader {
  void OnEnable() override { Fire(); }
};

class ChangeHeaderWhenDisabled final : public ChangeHeader {
  void OnDisable() override { Fire(); }
};

}  // namespace

CORVANE_COMPONENT(ChangeHeaderWhenEnabled);
CORVANE_COMPONENT(ChangeHeaderWhenDisabled);

}  // namespace corvane::ui
