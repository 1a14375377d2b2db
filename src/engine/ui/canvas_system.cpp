/*
 * Keeps the root canvases and turns them into layers sorted back to front. Drawing, hit tests and
 * the queries for items and lists all go through Layers, which lays the roots out first and then
 * has their contents collect items, or paint draw lists as well. The constructor registers the
 * system with the event system as a source of hits.
 */
#include "engine/ui/canvas_system.h"

#include <ranges>

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"

namespace corvane::engine {

CORVANE_SYSTEM(CanvasSystem, 500);

CanvasSystem::CanvasSystem() {
  GetSystem<EventSystem>().AddHitSource(*this, *this, EventSystem::InterfaceOrder);
}

void CanvasSystem::Add(Canvas& root) {
  _roots.emplace_back(root);
}

void CanvasSystem::Remove(Canvas& root) {
  std::erase_if(_roots, [&](const Ref<Canvas>& known) { return !known || known == &root; });
}

void CanvasSystem::OnLayout() {
  // Walks a copy, so that a root added or removed during layout does not upset the loop.
  for (const Ref<Canvas>& root : std::vector(_roots)) {
    if (!root) continue;
    root->FitScreen();
    root->GetRect().RebuildLayout();
  }
}

void CanvasSystem::OnDraw() {
  for (const auto& [list, order] : DrawLists()) GetSystem<RenderSystem>().Submit(*list, order);
}

// The pointers lead into the canvases' own maps, so they are for use at once, not for keeping.
std::vector<CanvasLayer*> CanvasSystem::Layers(bool painted) {
  OnLayout();
  std::vector<CanvasLayer*> layers;
  for (const Ref<Canvas>& root : _roots) {
    if (painted)
      root->_contents->Paint(*root);
    else
      root->_contents->Collect(*root);
    for (auto& [order, layer] : root->_contents->Layers()) layers.push_back(&layer);
  }
  // Being stable, the sort leaves layers of equal order in the order of their roots, so a root
  // added later lies in front.
  std::ranges::stable_sort(layers, {}, &CanvasLayer::Order);
  return layers;
}

std::vector<InterfaceLayer> CanvasSystem::DrawLists() {
  std::vector<InterfaceLayer> lists;
  for (const CanvasLayer* layer : Layers(true)) lists.push_back({&layer->List, layer->Order});
  return lists;
}

std::vector<CanvasItem> CanvasSystem::VisibleItems() {
  std::vector<CanvasItem> items;
  for (const CanvasLayer* layer : Layers(false)) {
    std::ranges::copy_if(layer->Items, std::back_inserter(items),
                         [](const CanvasItem& item) { return !item.Visible.IsEmpty(); });
  }
  return items;
}

const DrawList* CanvasSystem::ListPainting(const RectTransform& rect) {
  for (const CanvasLayer* layer : Layers(true)) {
    const auto owner = [](const CanvasItem& item) -> const RectTransform* { return item.Owner.Get(); };
    if (std::ranges::find(layer->Items, &rect, owner) != layer->Items.end()) return &layer->List;
  }
  return nullptr;
}

void CanvasSystem::CollectHits(glm::vec2 point, std::vector<PointerHit>& hits) {
  const std::size_t first = hits.size();
  for (const CanvasLayer* layer : Layers(false)) {
    for (const CanvasItem& item : layer->Items) {
      // Not the item's own box, which shrinks while it is pressed.
      if (!item.TakesPointer || (item.State.Clip && !item.State.Clip->Contains(point))) continue;
      if (item.Owner && item.Owner->ContainsScreenPoint(point)) hits.push_back({item.Owner->Node()});
    }
  }
  // Turns back to front into front to back, for the hits added here alone: those that other
  // sources put before `first` keep their places.
  std::reverse(hits.begin() + first, hits.end());
}

}  // namespace corvane::engine
