#include "game/ui/loading_panel.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/statics.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "game/app/host.h"

namespace corvane::ui {
namespace {

using engine::Tween;

constexpr Logger PanelLog("LoadingPanel: ");

Static<Ref<LoadingPanel>, Lifespan::UntilExit> instance;

std::string HeaderTerm(int tip) {
  return fmt::format("Tooltips/Tips/Loadingheader_{}", tip);
}

int CountTips() {
  int count = 0;
  while (engine::Localization::Get().HasTerm(HeaderTerm(count + 1))) ++count;
  return count;
}

}  // namespace

CORVANE_COMPONENT(LoadingPanel);

void LoadingPanel::Describe(Fields<LoadingPanel>& f) {
  f("canvasGroup", &LoadingPanel::_canvasGroup).Required();
  f("tips", &LoadingPanel::_tips).Required();
  f("tipHeader", &LoadingPanel::_tipHeaderText).Required();
  f("tipDescription", &LoadingPanel::_tipDescriptionText).Required();
  f("fadeTime", &LoadingPanel::_fadeTime);
}

Ref<LoadingPanel> LoadingPanel::Instance() {
  return *instance;
}

void LoadingPanel::Awake() {
  if (*instance) {
    PanelLog.Error("LoadingPanel already exists! => destroying this instance...");
    Node().Destroy();
    return;
  }
  *instance = this;
  Node().KeepAcrossScenes();
  _tips->SetActive(false);
}

void LoadingPanel::Connect(SignalBus& bus) {
  bus.Subscribe(this, &LoadingPanel::OnSignalReceived);
  _random = app::Host::Current().ForkRandom();
  PickTip();
}

void LoadingPanel::OnSignalReceived(const Signal& signal) {
  const bool showsTip = _tips->ActiveInHierarchy();
  SetShown(signal.State);
  if (signal.State && !showsTip) PickTip();
}

void LoadingPanel::SetShown(bool shown) {
  Tween::Cancel(_canvasGroup);
  _canvasGroup->SetAlpha(shown ? 1 : 0);
  SetActive(shown);
}

void LoadingPanel::PickTip() {
  const int count = CountTips();
  _tips->SetActive(count > 0);
  if (count == 0) return PanelLog.Error("No tips found!");
  const int tip = _random.Range(1, count + 1);
  _tipHeaderText->SetText(engine::Localize(HeaderTerm(tip)));
  _tipDescriptionText->SetText(engine::Localize(fmt::format("Tooltips/Tips/Loadingdesc_{}", tip)));
}

void LoadingPanel::SetNewRandomTip() {
  if (*instance) (*instance)->PickTip();
}

void LoadingPanel::Cover(bool shown) {
  if (shown) SetNewRandomTip();
  if (*instance) (*instance)->SetShown(shown);
}

void LoadingPanel::Show() {
  const Ref<LoadingPanel> panel = *instance;
  if (!panel) return;
  Tween::Cancel(panel->_canvasGroup);
  panel->SetActive(true);
  Tween::Alpha(panel->_canvasGroup, 1, panel->_fadeTime).Unscaled();
}

void LoadingPanel::Hide() {
  const Ref<LoadingPanel> panel = *instance;
  if (!panel) return;
  Tween::Cancel(panel->_canvasGroup);
  Tween::Alpha(panel->_canvasGroup, 0, panel->_fadeTime).OnComplete([] { Cover(false); });
}

}  // namespace corvane::ui
