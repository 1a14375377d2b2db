/*
 * Declares a service used from three sides: callers ask through IFeatureController, the signal bus
 * feeds the private handlers, and the localization asks for parameter values. The object holds no
 * settings itself, only its ways to the bus and the character.
 */
#pragma once

#include "core/dependency.h"
#include "core/lifecycle.h"
#include "core/shared.h"
#include "core/signal_bus.h"
#include "engine/text/localization.h"
#include "game/app/i_feature_controller.h"
#include "game/backend/backend_fwd.h"
#include "game/backend/model/feature_settings.h"

namespace corvane::app {

/// Keeps the backend's feature settings, announces what a level-up opens, and answers the text parameter
/// <FEATURE>_LEVEL. A service; the settings outlive a restart.
class FeatureController final : public Object,
                                public IFeatureController,
                                public IInitializable,
                                public IDisposable,
                                public engine::IParameterProvider {
 public:
  FeatureController(SignalBus& signalBus, Lazy<backend::ICharacterController> character);

  void Initialize() override;
  void Dispose() override;

  bool FeatureActive(std::string_view feature) const override;
  // `level` receives the level the feature needs, not the character's own.
  bool FeatureActive(std::string_view feature, int& level) const override;
  bool FeatureActive(const platform::BackendRequest& request) const override;
  // Returns -1 when no feature needs a higher level.
  int GetLevelForNextFeatureUnlock(int currentLevel) const override;
  bool IsFeatureUnlockedOnLevelUp(int newLevel) const override;

  std::optional<std::string> GetParameterValue(std::string_view name) override;

 private:
  void OnAuthenticated(const Shared<backend::KelmarAuthenticationResponse>& response);
  void OnSettings(const backend::FeatureSettings& settings);
  void OnLeveledUp(const backend::CharacterLeveledUpSignal& signal);

  // Must outlive the controller, since Dispose still unsubscribes through it.
  SignalBus& _signalBus;
  // Touched only once there is a setting to judge, so asking about an unknown feature does not
  // need the character.
  Lazy<backend::ICharacterController> _character;
};

}  // namespace corvane::app
