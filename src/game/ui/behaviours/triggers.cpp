#include "core/event.h"
#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Calls operations when its object is activated and deactivated.
class EnableEvents final : public Component {
 public:
  static void Describe(Fields<EnableEvents>& f) {
    f("onEnable", &EnableEvents::_onEnable);
    f("onDisable", &EnableEvents::_onDisable);
  }

 private:
  void OnEnable() override { _onEnable(); }
  void OnDisable() override { _onDisable(); }

  Event<> _onEnable, _onDisable;
};

}  // namespace

CORVANE_COMPONENT(EnableEvents);

}  // namespace corvane::ui
