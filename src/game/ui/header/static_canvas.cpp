/*
 * Turns HeaderValues signals into which objects of the header bar are on, and polls the window for
 * its safe area. OnHeaderChanged and Restore both end in Apply, which records what is shown and,
 * for values that are not temporary, what a later restore goes back to. Construct has to run
 * before Rectangle gives anything, as it fills the static that is read without an instance.
 */
#include "game/ui/header/static_canvas.h"

#include "core/signal_bus.h"
#include "core/statics.h"
#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/header/static_canvas_header.h"
#include "game/ui/loading_panel.h"

namespace corvane::ui {
namespace {

Static<Ref<engine::RectTransform>> rectangle;
Static<Event<engine::Rect>> safeAreaChanged;

}  // namespace

CORVANE_COMPONENT(StaticCanvas);

void StaticCanvas::Describe(Fields<StaticCanvas>& f) {
  f("header", &StaticCanvas::_headerCanvas).Required();
  f("background", &StaticCanvas::_backgroundImage).Required();
  f("home", &StaticCanvas::_home).Required();
  f("burger", &StaticCanvas::_menuBurger).Required();
  f("currencies", &StaticCanvas::_currencies).Required();
  f("settings", &StaticCanvas::_settings).Required();
  f("playerInfo", &StaticCanvas::_playerInfo).Required();
  f("splash", &StaticCanvas::_splash);
}

void StaticCanvas::Construct(SignalBus& bus, Ref<data::ILocalizationController> localization,
                             Shared<platform::PlatformServices> platform) {
  bus.Subscribe(this, &StaticCanvas::OnHeaderChanged);
  bus.Subscribe<HeaderRestoreSignal>({this, &StaticCanvas::Restore});
  *rectangle = GetComponent<engine::RectTransform>();
  // The canvas stays off until Apply runs for the first time.
  _headerCanvas->SetEnabled(false);
  if (const Ref<LoadingPanel> panel = LoadingPanel::Instance())
    panel->Construct(bus, std::move(localization), std::move(platform));
}

Ref<engine::RectTransform> StaticCanvas::Rectangle() {
  return *rectangle;
}

engine::Rect StaticCanvas::GetSafeArea() {
  return engine::Engine::Current().GetWindow().SafeArea();
}

Event<engine::Rect>& StaticCanvas::OnSafeAreaChanged() {
  return *safeAreaChanged;
}

void StaticCanvas::Update() {
  const engine::Rect area = GetSafeArea();
  // Listeners hear only of changes: the exchange stores the new area and hands back the old one to
  // compare.
  if (std::exchange(_lastSafeArea, area) != area) (*safeAreaChanged)(area);
}

void StaticCanvas::OnHeaderChanged(const HeaderValues& values) {
  if (_splash) _splash->Destroy();
  if (!values.Reload) {
    Apply(values);
  } else if (_headerValues) {
    // Stored values never carry Reload. A reload repeats what was last applied, temporary or not,
    // and ignores the other flags of the signal.
    Apply(*_headerValues);
  }
}

void StaticCanvas::Restore() {
  if (_originalValues) Apply(*_originalValues);
}

void StaticCanvas::Apply(HeaderValues values) {
  _headerValues = values;
  // Two temporary sets in a row leave this alone, so one restore skips back over both.
  if (!values.Temporary) _originalValues = values;

  _home->SetActive(values.ShowHomeButton);
  _menuBurger->SetActive(values.ShowMenuBurger);
  _settings->SetActive(values.ShowSettings);
  _playerInfo->SetData(values.ShowPlayerInfo);
  _currencies->SetActive(values.ShowCurrencies);
  _backgroundImage->SetActive(values.ShowPlayerInfo && values.ShowCurrencies);
  // ShowHelp has no object here and only keeps the bar on; currencies and settings alone leave it
  // off.
  _headerCanvas->SetEnabled(!values.HideHeader && (values.ShowHomeButton || values.ShowHelp || values.ShowMenuBurger));
}

}  // namespace corvane::ui
