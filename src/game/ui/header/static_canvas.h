#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "core/event.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/render/rect.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/ui/header_values.h"
#include "platform/platform_fwd.h"

namespace corvane::ui {

class StaticCanvasHeader;

/// The layer above every screen. It shows the parts of the header bar that the last HeaderValues ask for, and
/// publishes the safe area. The static scene holds the one instance.
class StaticCanvas final : public engine::Component {
 public:
  static void Describe(Fields<StaticCanvas>& f);
  void Construct(SignalBus& bus, Ref<data::ILocalizationController> localization,
                 Shared<platform::PlatformServices> platform);

  /// Empty without the static scene.
  static Ref<engine::RectTransform> Rectangle();
  /// The part of the screen that is clear of notches, in pixels.
  static engine::Rect GetSafeArea();
  static Event<engine::Rect>& OnSafeAreaChanged();

 private:
  void Update() override;
  void OnHeaderChanged(const HeaderValues& values);
  void Restore();
  void Apply(HeaderValues values);

  Ref<engine::Canvas> _headerCanvas;
  Ref<engine::Graphic> _backgroundImage;
  Ref<engine::SceneObject> _home;
  Ref<engine::SceneObject> _menuBurger;
  Ref<engine::SceneObject> _currencies;
  Ref<engine::SceneObject> _settings;
  Ref<engine::SceneObject> _splash;
  Ref<StaticCanvasHeader> _playerInfo;
  std::optional<HeaderValues> _headerValues;
  /// The last values that were not temporary.
  std::optional<HeaderValues> _originalValues;
  engine::Rect _lastSafeArea;
};

}  // namespace corvane::ui
