#pragma once

#include <vector>

#include "engine/render/color.h"
#include "game/ui/molecules/molecule.h"

namespace corvane::ui {

class KelmarFeedback_StarRating;

/// A row of stars: `<StarRating id="stars" count="3" starSize="24"/>`. With `hideEmpty` only the filled ones show.
class StarRatingMolecule final : public Molecule {
 public:
  static void Describe(Fields<StarRatingMolecule>& f);

  /// With `animateLast` the stars pop in and the newest keeps pulsing. Below 1 the row hides, unless `showWhenZero`.
  void SetStarRating(int filledStars, bool animateLast = false);
  int FilledStars() const { return _filledStars; }

  /// A hidden row keeps its room.
  void Show();
  void Hide();
  void Play();
  void Stop();
  bool IsPlayingStarAnimation() const { return _pulse.IsRunning(); }

 private:
  void Awake() override { MakeStars(); }
  void OnDisable() override;
  void MakeStars();
  void Paint();
  Routine Pulse();

  /// The first star, of which the others are copies. Its first child is its glow.
  Ref<engine::Image> _star;
  std::vector<Ref<engine::Image>> _stars;
  Ref<KelmarFeedback_StarRating> _starFeedback;
  engine::Color _filledStarColor = engine::Color::White;
  engine::Color _emptyStarColor = engine::Color::Black;
  RoutineHandle _pulse;
  Ref<engine::Image> _pulsingStar;
  int _count = 7;
  int _filledStars = 0;
  bool _showWhenZero = false;
  bool _hideEmpty = false;
  bool _animateLast = false;
};

}  // namespace corvane::ui
