/*
 * Turns a click on its object into an analytics report and then a signal with the same facts.
 * Analytics joins the context to the id, while the signal keeps the two apart.
 */
#include "game/app/analytics/button_click_reporter.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/app/base_view.h"

namespace corvane::app {

CORVANE_COMPONENT(ButtonClickReporter);

void ButtonClickReporter::Describe(Fields<ButtonClickReporter>& f) {
  f("clickId", &ButtonClickReporter::_id);
  f("clickType", &ButtonClickReporter::_kind);
}

void ButtonClickReporter::OnPointerClick(const engine::PointerEvent&) {
  const Ref<BaseView> view = GetComponentInParent<BaseView>();
  const Ref<engine::Button> button = GetComponent<engine::Button>();
  // Outside any view the state is None, and an object without a button counts as clickable. A
  // static reporter drops its context even if one was set.
  const ButtonClickedSignal click{.Id = _id,
                                  .View = view ? view->State : States::None,
                                  .Context = _kind == Type::Dynamic ? _context : std::nullopt,
                                  .Clickable = !button || button->Interactable()};
  _analytics->ReportButtonClick(click.Id, click.View, click.Context, click.Clickable);
  _signalBus->Fire(click);
}

}  // namespace corvane::app
