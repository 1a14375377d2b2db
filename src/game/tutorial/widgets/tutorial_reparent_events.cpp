// Splits a highlight's rise and fall into two events, for scene data that moves a control into the highlight's reach
// while it is up and back when it is down.
#include "engine/scene/component_type.h"

namespace corvane::tutorial {
namespace {

class TutorialReparentEvents final : public engine::Component {
 public:
  static void Describe(Fields<TutorialReparentEvents>& f) {
    f("OnEnableEvent", &TutorialReparentEvents::OnEnableEvent);
    f("OnDisableEvent", &TutorialReparentEvents::OnDisableEvent);
    f.Operation("OnStateChanged", &TutorialReparentEvents::OnStateChanged);
  }

  Event<> OnEnableEvent;
  Event<> OnDisableEvent;

 private:
  void OnStateChanged(bool state) { state ? OnEnableEvent() : OnDisableEvent(); }
};

}  // namespace

CORVANE_COMPONENT(TutorialReparentEvents);

}  // namespace corvane::tutorial
