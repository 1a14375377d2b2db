#pragma once

#include "core/async.h"
#include "core/random.h"
#include "game/app/app_fwd.h"

namespace corvane::battle {

/// Where formations and battles are shown.
class IBattleStage {
 public:
  virtual ~IBattleStage() = default;

  /// Clears the hangar away and loads one of the battlefields at random, unless one is loaded.
  virtual Async<> Prepare() = 0;
};

/// A service.
class BattleStage final : public Object, public IBattleStage {
 public:
  explicit BattleStage(app::Backdrops& backdrops);

  Async<> Prepare() override;

 private:
  app::Backdrops& _backdrops;
  Random _random;
};

}  // namespace corvane::battle
