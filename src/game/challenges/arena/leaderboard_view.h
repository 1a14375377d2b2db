#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/template.h"
#include "game/app/base_view.h"
#include "game/challenges/model/position.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

class ILeaderboardController;

/// One plain row of the leaderboard's top list: rank and name.
class Top25Data final : public engine::Component {
 public:
  static void Describe(Fields<Top25Data>& f);

  void Show(const Position& position);

 private:
  Ref<engine::Label> _rank;
  Ref<engine::Label> _playerName;
};

/// A plain leaderboard of two tabs: the player's own place, and a fixed block of 25 rows of the top list.
class LeaderboardView final : public app::BaseView {
 public:
  static constexpr int Rows = 25;

  static void Describe(Fields<LeaderboardView>& f);

  void ShowTop25();
  void HideTop25();

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;

  void CreateTop25Holders();
  void OnReceivingTop25(const std::vector<Position>& positions, bool isCache);
  void Highlight(const Ref<engine::Label>& label);

  Ref<ILeaderboardController> _leaderboardController;
  Ref<engine::SceneObject> _top25Panel;
  engine::Template _row;
  Ref<engine::SceneObject> _top25Content;
  Ref<engine::ScrollView> _top25Scroll;
  Ref<engine::Label> _arenaLabel;
  Ref<engine::Label> _top25Label;
  engine::Color _selectedColor;
  engine::Color _nonSelectedColor;
  Ref<engine::SceneObject> _normalPanel;
  Ref<ui::ArenaPositionLabel> _playerRow;
  Ref<engine::Label> _currentHighlightedLabel;
  std::vector<Ref<Top25Data>> _top25Spots;

 public:
  using Services = engine::Injected<&LeaderboardView::_leaderboardController>;
};

}  // namespace corvane::challenges
