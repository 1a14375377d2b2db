#pragma once

#include <string>

#include "core/core_fwd.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "game/app/analytics/i_analytics_controller.h"

namespace corvane::app {

/// What a `ButtonClickReporter` has reported, for the log's trail of clicks.
struct ButtonClickedSignal {
  std::string Id;
  States View = States::None;
  std::optional<std::string> Context;
  bool Clickable = true;
};

/// Reports the clicks on its object, also while its button is switched off: `ButtonClickReporter.clickId="Fight"`.
class ButtonClickReporter final : public engine::Component, public engine::IClickHandler {
 public:
  /// Only a dynamic one sends its context.
  enum class Type { Dynamic, Static };

  static void Describe(Fields<ButtonClickReporter>& f);

  void SetId(std::string id) { _id = std::move(id); }
  void SetContext(std::string context) { _context = std::move(context); }
  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  Ref<IAnalyticsController> _analytics;
  Ref<SignalBus> _signalBus;
  Type _kind = Type::Static;
  std::string _id;
  std::optional<std::string> _context;

 public:
  using Services = engine::Injected<&ButtonClickReporter::_analytics, &ButtonClickReporter::_signalBus>;
};

}  // namespace corvane::app
