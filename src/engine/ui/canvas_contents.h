#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace corvane::engine {

/// An object that shows on the screen or takes pointers there.
struct CanvasItem {
  Ref<RectTransform> Owner;
  /// None for an object that only catches pointers.
  Ref<Graphic> Picture;
  DrawState State;
  /// The part of its rectangle that the screen and the masks leave, in pixels.
  Rect Visible;
  bool TakesPointer = false;
};

/// What one root canvas has in one sorting order.
struct CanvasLayer {
  int Order = 0;
  std::vector<CanvasItem> Items;
  DrawList List;
};

/// A root canvas's tree, flattened into painting order and kept until something visible in it changes. Owned by the
/// canvas.
class CanvasContents {
 public:
  void Invalidate() { _collected = _painted = false; }
  /// Brings the layers' items up to date.
  void Collect(Canvas& root);
  /// Brings their draw lists up to date too.
  void Paint(Canvas& root);

  std::map<int, CanvasLayer>& Layers() { return _layers; }

 private:
  /// What an object hands down to its children.
  struct Inherited {
    DrawState State;
    CanvasLayer* Layer = nullptr;
    bool TakesPointer = true;
  };

  void Visit(RectTransform& rect, Inherited inherited);
  void AddItem(RectTransform& rect, const Inherited& inherited);
  CanvasLayer& LayerOf(int order);

  std::map<int, CanvasLayer> _layers;
  Rect _screen;
  bool _collected = false;
  bool _painted = false;
};

}  // namespace corvane::engine
