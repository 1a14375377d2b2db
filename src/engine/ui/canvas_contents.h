#pragma once

#include <map>
#include <memory>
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
  /// Where the meshes of each of them begin in the list, and where the last ends, while the list keeps places.
  std::vector<uint32_t> Starts;
  DrawList List;
  /// Whether it was painted at the last painting: one painted again and again keeps what stays the same.
  bool Busy = false;
};

/// A root canvas's tree, flattened into painting order and kept until something visible in it changes. Owned by the
/// canvas.
///
/// The tree is walked in parts: one for the root and one for each canvas within that sorts on its own, each holding
/// the items it found and where the parts within it begin. After a change only the parts that were marked are walked
/// again, with those parts within them that now start from another place or state; the rest keep their items. A layer
/// is painted again only when its items moved, came, went or changed their state, or when a picture in it was marked
/// changed: what moves every frame in a layer of its own leaves the still layers alone.
class CanvasContents {
 public:
  CanvasContents();
  ~CanvasContents();

  /// Everything is to be walked again, as on a new screen size.
  void Invalidate();
  /// The walk that `rect` starts is to be taken again: something that it visits changed, and, if `repaint`, changed
  /// how it looks while its items may stay the same.
  void InvalidatePart(const RectTransform& rect, bool repaint);
  /// Brings the layers' items up to date.
  void Collect(Canvas& root);
  /// Brings their draw lists up to date too.
  void Paint(Canvas& root);

  std::map<int, CanvasLayer>& Layers() { return _layers; }

 private:
  struct Part;
  /// What an object hands down to its children.
  struct Inherited {
    DrawState State;
    Part* Into = nullptr;
    bool TakesPointer = true;
  };

  void Walk(Part& part);
  void Refresh(Part& part);
  void Visit(RectTransform& rect, Inherited inherited);
  void Enter(RectTransform& rect, const Inherited& inherited);
  void AddItem(RectTransform& rect, const Inherited& inherited);
  void Forget(const Part& part);
  void Gather(const Part& part);
  /// Paints the layer again where its list kept places, keeping the front of the list that stays as it was and moving
  /// the items that only moved. False where the list is to be painted whole.
  static bool PaintKept(CanvasLayer& layer, float density);
  /// Whether the walk that starts at `rect` was asked for, and for painting too; takes back the asking.
  std::optional<bool> TakeMark(const RectTransform& rect);

  std::unique_ptr<Part> _root;
  std::map<int, CanvasLayer> _layers;
  Rect _screen;
  bool _collected = false;
  bool _painted = false;
  /// Where walks are to be taken again, each with whether its layer is to be painted. Those that the next collection
  /// does not reach start no walk, and go.
  std::vector<std::pair<const RectTransform*, bool>> _marks;
  /// The orders, had and new, of the parts walked or let go: their layers' items are gathered again.
  std::set<int> _walked;
  /// Layers gathered again since the last painting.
  std::set<int> _compared;
  /// Of parts that were marked: painted again even where the items are the same.
  std::set<int> _changedLayers;
};

}  // namespace corvane::engine
