#pragma once

#include <string>

#include "core/core_fwd.h"
#include "core/dependency.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"

namespace corvane::ui {

/// Keeps the button of its object switched off until a feature opens. A child <FeatureLock/> shows meanwhile, with
/// the level that opens it.
///
///     <TileButton with="FeatureButton" feature="arena"><FeatureLock/></TileButton>
class FeatureButton : public engine::Component {
 public:
  static void Describe(Fields<FeatureButton>& f);

  bool IsFeatureActive() const;
  void Refresh();

 private:
  void OnEnable() override { Refresh(); }

  Lazy<app::IFeatureController> _featureController;
  std::string _feature;
  /// What gives way to the lock.
  Ref<engine::SceneObject> _whenOpen;

 public:
  using Services = engine::Injected<&FeatureButton::_featureController>;
};

/// The same for a button that stays active between visits: it looks again at each return to the lounge, and when a
/// level-up opens something.
class FeatureTile final : public FeatureButton {
 public:
  void Construct(SignalBus& bus);
};

}  // namespace corvane::ui
