#pragma once

#include <vector>

#include "core/event.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/crafting/model/costs.h"

namespace corvane::items {

class CraftingComponent;

/// One row of the crafting tree: the items of a price or, without any, a hint at where to look instead.
class CraftingTreeSegment final : public engine::Component {
 public:
  static void Describe(Fields<CraftingTreeSegment>& f);

  /// Once. Currencies among the costs are left out.
  void SetData(const std::vector<Shared<crafting::Costs>>& costs);
  /// Shows that component alone; none shows them all again.
  void Select(const Ref<CraftingComponent>& component);

  const Ref<CraftingComponent>& LocalSelectedComponent() const { return _selected; }
  const std::vector<Ref<CraftingComponent>>& Components() const { return _components; }
  /// False without components.
  bool AreCostsMet() const;

  Event<Ref<CraftingComponent>> OnComponentTapped;
  Event<> OnCountsChanged;

 private:
  /// What the components are copied from.
  Ref<CraftingComponent> _component;
  Ref<engine::RectTransform> _branch;
  Ref<engine::SceneObject> _help;
  /// From the middle of one component to that of the next.
  float _pitch = 0;

  std::vector<Ref<CraftingComponent>> _components;
  Ref<CraftingComponent> _selected;
};

}  // namespace corvane::items
