/*
 * Drives one shared loading cover through a static reference that Awake fills. Construct hands
 * over the services, works out the range of tips, picks the first one and only then subscribes to
 * the bus. Signals and Cover switch the panel at once through SetShown, while Show and Hide tween
 * the alpha of the same canvas group; a completed Hide ends in Cover(false). PickTip fills the two
 * texts from the translations, or from the preferences while those have not started.
 */
#include "game/ui/loading_panel.h"

#include <charconv>

#include <fmt/format.h>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/statics.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "game/app/host.h"
#include "game/data/localization/i_localization_controller.h"
#include "platform/platform_services.h"

namespace corvane::ui {
namespace {

using engine::Tween;

constexpr Logger PanelLog("LoadingPanel: ");
constexpr std::string_view TipsCategory = "Tooltips/Tips/";
constexpr std::string_view HeaderPrefix = "Tooltips/Tips/Loadingheader_";
constexpr std::string_view DescriptionPrefix = "Tooltips/Tips/Loadingdesc_";

Static<Ref<LoadingPanel>, Lifespan::UntilExit> instance;

std::string TermOf(std::string_view prefix, int tip) {
  return fmt::format("{}{}", prefix, tip);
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
  // The first panel keeps the static reference. A later one returns before it changes any shared
  // state, so destroying it leaves the first in use.
  if (*instance) {
    PanelLog.Error("LoadingPanel already exists! => destroying this instance...");
    Node().Destroy();
    return;
  }
  *instance = this;
  Node().KeepAcrossScenes();
  SetActive(true);
  _canvasGroup->SetAlpha(1);
  _tips->SetActive(false);
}

void LoadingPanel::Construct(SignalBus& bus, Ref<data::ILocalizationController> localization,
                             Shared<platform::PlatformServices> platform) {
  // A second call still replaces every service and picks a new tip. The old subscription goes
  // first, so that the panel does not answer a signal twice or listen to a former bus.
  if (_signalBus) {
    PanelLog.Warning("LoadingPanel has already been Construct():ed => ignoring...");
    _signalBus->Unsubscribe(this, &LoadingPanel::OnSignalReceived);
  }
  _signalBus = &bus;
  _localizationController = std::move(localization);
  _platform = std::move(platform);
  _random = app::Host::Current().ForkRandom();
  // This has to come before PickTip, which gives up while the range is 0 once the translations are
  // there.
  ResolveLastTipId();
  PickTip();
  bus.Subscribe(this, &LoadingPanel::OnSignalReceived);
}

void LoadingPanel::ResolveLastTipId() {
  // A range found by an earlier Construct is kept; 0 means that none has been found yet.
  if (_lastTipId != 0) return PanelLog.Warning("Last tip id already resolved => ignoring...");
  // The terms come as a headline and a description a tip, in order: the one before the last names the highest tip.
  const std::vector<std::string> terms = _localizationController->GetTermsList(TipsCategory);
  // The size is unsigned, so the check for fewer than two terms keeps the subtraction from
  // wrapping round. The view points into `terms`, which therefore has to live until the number is
  // parsed.
  const std::string_view entry = terms.size() < 2 ? std::string_view() : terms[terms.size() - 2];
  if (entry.empty()) return PanelLog.Error("Error getting last tip from terms list!");
  std::string_view number;
  // "Tooltips/Tips/Loadingdesc_12" leaves "12", which makes _lastTipId 13.
  if (entry.contains(DescriptionPrefix))
    number = entry.substr(DescriptionPrefix.size());
  else if (entry.contains(HeaderPrefix))
    number = entry.substr(HeaderPrefix.size());
  else
    return PanelLog.Error("Error parsing last index from last entry!");
  int last = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), last);
  // from_chars stops at the first character that is no digit, so the end is compared too: "12b" is
  // refused, and _lastTipId stays 0.
  if (error != std::errc() || end != number.data() + number.size()) return PanelLog.Error("Error parsing last tip id!");
  _lastTipId = last + 1;
}

bool LoadingPanel::ShowsTip() const {
  return _tips->ActiveSelf();
}

void LoadingPanel::OnSignalReceived(const Signal& signal) {
  const bool shown = Node().ActiveSelf();
  if (shown == signal.State) {
    // The panel starts out shown without a tip, so a request to show it again may still have to
    // supply one. A tip already on show is left alone.
    if (shown && !ShowsTip()) PickTip();
    return;
  }
  SetShown(signal.State);
  if (signal.State) PickTip();
}

void LoadingPanel::SetShown(bool shown) {
  // A fade still running would go on writing the alpha over the value set here.
  Tween::Cancel(_canvasGroup);
  _canvasGroup->SetAlpha(shown ? 1 : 0);
  SetActive(shown);
}

void LoadingPanel::PickTip() {
  // Hidden first and shown again only on success, so each early return below leaves the cover
  // without a tip rather than with half of one.
  _tips->SetActive(false);
  if (!_localizationController) return PanelLog.Error("Localization controller is null!");
  platform::Preferences& preferences = _platform->Preferences;
  if (!_localizationController->IsInitialized()) {
    // Usual on a first launch, before any tip was kept: not worth an error.
    if (!preferences.HasKey(CachedTipIdKey) || !preferences.HasKey(CachedTipHeaderKey) ||
        !preferences.HasKey(CachedTipDescriptionKey))
      return PanelLog.Warning("Localization controller is not initialized!");
    _tipId = preferences.GetInt(CachedTipIdKey);
    _tipHeaderText->SetText(preferences.GetString(CachedTipHeaderKey));
    _tipDescriptionText->SetText(preferences.GetString(CachedTipDescriptionKey));
    _tips->SetActive(true);
    return;
  }
  if (_lastTipId == 0) return PanelLog.Error("No tips found!");

  _tipId = _random.Range(1, _lastTipId);
  _tipHeaderText->SetText(_localizationController->GetTranslation(TermOf(HeaderPrefix, _tipId)));
  _tipDescriptionText->SetText(_localizationController->GetTranslation(TermOf(DescriptionPrefix, _tipId)));

  // Drawn separately, so it can be the same tip as the current one. It is stored before the checks
  // below, so an empty text in the current tip does not prevent that.
  const int next = _random.Range(1, _lastTipId);
  preferences.SetInt(CachedTipIdKey, next);
  preferences.SetString(CachedTipHeaderKey, _localizationController->GetTranslation(TermOf(HeaderPrefix, next)));
  preferences.SetString(CachedTipDescriptionKey,
                        _localizationController->GetTranslation(TermOf(DescriptionPrefix, next)));

  if (_tipHeaderText->Text().empty()) return PanelLog.Error("Translation not found for: {}{}", HeaderPrefix, _tipId);
  if (_tipDescriptionText->Text().empty())
    return PanelLog.Error("Translation not found for: {}{}", DescriptionPrefix, _tipId);
  _tips->SetActive(true);
}

void LoadingPanel::SetNewRandomTip() {
  if (!*instance) return PanelLog.Error("Instance is null!");
  (*instance)->PickTip();
}

void LoadingPanel::Cover(bool shown) {
  // The new tip is in place before the cover appears, so the previous one does not flash up.
  if (shown) SetNewRandomTip();
  if (*instance) (*instance)->SetShown(shown);
}

void LoadingPanel::Show() {
  const Ref<LoadingPanel> panel = *instance;
  // SetShown(false) leaves the alpha at 0, so a hidden panel gets past this check, while a fully
  // shown one does not fade in again.
  if (!panel || panel->_canvasGroup->Alpha() == 1) return;
  Tween::Cancel(panel->_canvasGroup);
  panel->_canvasGroup->SetAlpha(0);
  panel->SetActive(true);
  Tween::Alpha(panel->_canvasGroup, 1, panel->_fadeTime).Unscaled();
}

void LoadingPanel::Hide() {
  const Ref<LoadingPanel> panel = *instance;
  if (!panel) return;
  Tween::Cancel(panel->_canvasGroup);
  if (panel->_canvasGroup->Alpha() == 0) return panel->SetActive(false);
  // A fade-in that was cut short at 0.4 jumps to 1 first, so hiding takes the same course each
  // time.
  panel->_canvasGroup->SetAlpha(1);
  // The callback captures no panel: Cover looks it up again when the fade ends.
  Tween::Alpha(panel->_canvasGroup, 0, panel->_fadeTime).OnComplete([] { Cover(false); });
}

}  // namespace corvane::ui
