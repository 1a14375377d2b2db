#pragma once

#include <optional>
#include <vector>

#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace corvane::guards {

struct Squad;
struct Unit;

/// One mark a squad position: empty, partly or fully fitted, and which one is on show.
class UnitSelectionPanel final : public engine::Component {
 public:
  static void Describe(Fields<UnitSelectionPanel>& f);

  /// Redraws the mark of the unit's own index.
  void UpdateUnit(const Shared<Unit>& unit);
  /// Marks each position by the squad's unit at that place in its list; an absent position counts as the first.
  void LoadSquad(const Shared<Squad>& squad, std::optional<int> activePosition);

  bool IsCurrent(std::size_t position) const { return position < _isCurrent.size() && _isCurrent[position]; }
  /// The picture of a position's mark.
  const engine::Sprite& PictureOf(std::size_t position) const;

 private:
  const engine::Sprite& SpriteFor(const Unit* unit, bool isCurrent) const;
  void Awake() override;

  // One each a position.
  std::vector<Ref<engine::SceneObject>> _underlines;
  std::vector<Ref<engine::Image>> _images;
  std::vector<Ref<engine::Label>> _labels;
  std::vector<bool> _isCurrent;
  engine::Sprite _empty;
  engine::Sprite _partial;
  engine::Sprite _full;
  engine::Sprite _emptyCurrent;
  engine::Sprite _partialCurrent;
  engine::Sprite _fullCurrent;
};

}  // namespace corvane::guards
