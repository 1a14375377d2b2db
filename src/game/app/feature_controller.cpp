/*
 * Decides which features are open from the backend's settings and the character's level. The
 * settings come by signal, alone or inside the authentication response, and each arrival replaces
 * the stored set whole; the queries and the text parameter read that set. A level-up compares the
 * old level with the character's present one and announces the difference as one signal.
 */
#include "game/app/feature_controller.h"

#include <algorithm>
#include <array>

#include "core/log.h"
#include "core/statics.h"
#include "core/text.h"
#include "game/app/feature_unlocked_signal.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/model/authentication_response.h"
#include "game/backend/model/character_payloads.h"
#include "platform/backend/protocol.h"

namespace corvane::app {
namespace {

struct GatedEvent {
  std::string_view EventKey;
  std::string_view Feature;
};

// Requests are matched by name, and one that is not listed here is never held back.
constexpr auto GatedEvents = std::to_array<GatedEvent>({
    {"OPEN_SOURCE", "source"},
    {"GET_SOURCE_DETAILS", "source"},
    {"CLAIM_SALARY", "salary"},
    {"FREEZE_SALARY", "salary"},
    {"GET_SALARY_DETAILS", "salary"},
    {"GET_SALARY_REWARD_TABLE", "salary"},
    {"GET_OPPONENTS", "arena"},
    {"GET_TOPX", "arena"},
});

struct StoredSettings {
  // Tells "no settings yet" from "settings without this feature": an unknown feature counts as
  // open before the first arrival and as closed after it.
  bool HaveArrived = false;
  backend::FeatureSettings Features;
};

Static<StoredSettings, Lifespan::UntilExit> stored;

// A setting without IsActive counts as active. The minimum is inclusive: with a MinimumLevel of 5,
// level 4 is closed and level 5 is open.
bool IsOpenAt(const backend::FeatureSetting& setting, int level) {
  return setting.IsActive.value_or(true) && level >= setting.MinimumLevel;
}

}  // namespace

FeatureController::FeatureController(SignalBus& signalBus, Lazy<backend::ICharacterController> character)
    : _signalBus(signalBus), _character(std::move(character)) {}

void FeatureController::Initialize() {
  _signalBus.Subscribe(this, &FeatureController::OnAuthenticated);
  _signalBus.Subscribe(this, &FeatureController::OnSettings);
  _signalBus.Subscribe(this, &FeatureController::OnLeveledUp);
  engine::Localization::Get().AddProvider(this);
}

// The bus and the localization were both handed this object in Initialize, so this has to run
// before it is destroyed.
void FeatureController::Dispose() {
  _signalBus.UnsubscribeAll(*this);
  engine::Localization::Get().RemoveProvider(this);
}

bool FeatureController::FeatureActive(std::string_view feature) const {
  int level = 0;
  return FeatureActive(feature, level);
}

// `level` becomes the feature's minimum level even when the feature is closed, and 0 when no
// setting has that name.
bool FeatureController::FeatureActive(std::string_view feature, int& level) const {
  level = 0;
  for (const auto& [name, setting] : stored->Features) {
    if (name != feature) continue;
    level = setting.MinimumLevel;
    return IsOpenAt(setting, _character->Level());
  }
  return !stored->HaveArrived;
}

bool FeatureController::FeatureActive(const platform::BackendRequest& request) const {
  const auto gate = std::ranges::find(GatedEvents, request.Name(), &GatedEvent::EventKey);
  return gate == GatedEvents.end() || FeatureActive(gate->Feature);
}

// Finds the smallest minimum above the current level: with minimums 3, 5 and 8, level 3 gives 5
// and level 8 gives -1. IsActive plays no part.
int FeatureController::GetLevelForNextFeatureUnlock(int currentLevel) const {
  int next = -1;
  for (const auto& [name, setting] : stored->Features) {
    if (setting.MinimumLevel > currentLevel && (next < 0 || setting.MinimumLevel < next)) next = setting.MinimumLevel;
  }
  return next;
}

bool FeatureController::IsFeatureUnlockedOnLevelUp(int newLevel) const {
  // The last feature of that level names it.
  const std::string* opened = nullptr;
  for (const auto& [name, setting] : stored->Features) {
    if (setting.MinimumLevel == newLevel) opened = &name;
  }
  return opened && !opened->empty();
}

std::optional<std::string> FeatureController::GetParameterValue(std::string_view name) {
  for (const auto& [feature, setting] : stored->Features) {
    // The feature "arena" answers to the parameter "ARENA_LEVEL".
    if (name == ToUpper(feature) + "_LEVEL") return std::to_string(setting.MinimumLevel);
  }
  return std::nullopt;
}

void FeatureController::OnAuthenticated(const Shared<backend::KelmarAuthenticationResponse>& response) {
  if (!response || !response->CustomAuthenticationResponse) return;
  // A response without settings leaves the stored ones as they are.
  if (const auto& settings = response->CustomAuthenticationResponse->FeatureSettings) OnSettings(*settings);
}

void FeatureController::OnSettings(const backend::FeatureSettings& settings) {
  *stored = {true, settings};
}

void FeatureController::OnLeveledUp(const backend::CharacterLeveledUpSignal& signal) {
  FeatureUnlockedSignal unlocked;
  for (const auto& [name, setting] : stored->Features) {
    // The new level is read from the character, so it must be up to date before the signal is
    // fired. A jump from 4 to 7 reports active features with minimums 5, 6 and 7 together.
    if (IsOpenAt(setting, signal.OldLevel) || !IsOpenAt(setting, _character->Level())) continue;
    Log::Info("FEATURE UNLOCKED{}", name);
    unlocked.Features.push_back(name);
  }
  if (!unlocked.Features.empty()) _signalBus.Fire(unlocked);
}

}  // namespace corvane::app
