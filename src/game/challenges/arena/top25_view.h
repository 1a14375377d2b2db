#pragma once

#include <vector>

#include "game/app/base_view.h"
#include "game/backend/backend_fwd.h"
#include "game/challenges/model/position.h"
#include "game/ui/molecules/arena_position_label.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

class ILeaderboardController;

/// The arena's top list, the player's own row marked. A cached list shows at once, and the fresh one replaces it.
class Top25View final : public app::BaseView {
 public:
  static void Describe(Fields<Top25View>& f);

  /// Asks for the list again, unless that is under way.
  void Refresh();

  const std::vector<Ref<ui::ArenaPositionLabel>>& Rows() const { return _arenaPositionLabels; }

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;

  void GetCream(const std::vector<Position>& positions, bool isCache);
  void OnTopListFailed();
  void ShowHeaderStep();
  void CleanupAnimation();

  Ref<ILeaderboardController> _leaderboard;
  Ref<ui::ArenaPositionLabel::Factory> _factory;
  Ref<backend::ICharacterController> _characterController;
  Ref<engine::SceneObject> _list;
  Ref<engine::SceneObject> _emptyList;
  Ref<ui::UIAnimationSequencer> _uiAnimationSequencer;
  std::vector<Ref<ui::ArenaPositionLabel>> _arenaPositionLabels;
  bool _isRefreshing = false;

 public:
  using Services = engine::Injected<&Top25View::_leaderboard, &Top25View::_factory, &Top25View::_characterController>;
};

}  // namespace corvane::challenges
