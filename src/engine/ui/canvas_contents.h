#pragma once

#include <map>
#include <optional>
#include <set>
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

  /// Whether it paints the same: what its owner's own picture shows changes only through a marked layer.
  bool PaintsAs(const CanvasItem& other) const {
    const DrawState& a = State;
    const DrawState& b = other.State;
    return Owner == other.Owner && Picture == other.Picture && Visible == other.Visible &&
           a.Transform.AxisX == b.Transform.AxisX && a.Transform.AxisY == b.Transform.AxisY &&
           a.Transform.Origin == b.Transform.Origin && a.Tint == b.Tint && a.Clip == b.Clip && a.Effects == b.Effects;
  }
};

/// What one root canvas has in one sorting order.
struct CanvasLayer {
  int Order = 0;
  std::vector<CanvasItem> Items;
  /// The items that the list was last painted from.
  std::vector<CanvasItem> Painted;
  DrawList List;
};

/// A root canvas's tree, flattened into painting order and kept until something visible in it changes. Owned by the
/// canvas. After a change the tree is collected again, but a layer is painted again only when its items moved, came,
/// went or changed their state, or when a picture in it was marked changed: what moves every frame in a layer of its
/// own leaves the still layers' lists alone.
class CanvasContents {
 public:
  void Invalidate() { _collected = _painted = false; }
  /// Something in the layer of `order` changed how it looks, while its place may be the same.
  void InvalidateLayer(int order) {
    _collected = false;
    _changedLayers.insert(order);
  }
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
  std::set<int> _changedLayers;
};

}  // namespace corvane::engine
