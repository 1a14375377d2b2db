#pragma once

#include <vector>

#include "engine/input/event_system.h"
#include "engine/render/frame_plan.h"
#include "engine/scene/system.h"
#include "engine/ui/canvas_contents.h"

namespace corvane::engine {

/// Lays out, draws and hit-tests all root canvases. Owned by the engine.
class CanvasSystem final : public System, public IHitSource {
 public:
  CanvasSystem();

  void Add(Canvas& root);
  void Remove(Canvas& root);

  /// What the frame is to draw, back to front. Only canvases that changed are painted anew.
  std::vector<InterfaceLayer> DrawLists();
  /// Every graphic and pointer catcher that is on the screen, back to front.
  std::vector<CanvasItem> VisibleItems();
  /// The list of the layer that paints `rect`, painted up to date; none while it is not on the screen.
  const DrawList* ListPainting(const RectTransform& rect);

  void OnLayout() override;
  void OnDraw() override;
  void CollectHits(glm::vec2 point, std::vector<PointerHit>& hits) override;

 private:
  std::vector<CanvasLayer*> Layers(bool painted);

  std::vector<Ref<Canvas>> _roots;
};

}  // namespace corvane::engine
