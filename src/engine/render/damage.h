#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/frame_plan.h"
#include "engine/render/rect.h"

namespace corvane::engine {

class Texture;

/// The opacity with which a plain, convex shape of the list covers the whole screen, as a shade behind a popup does;
/// 0 where none does.
float VeilOpacity(const DrawList& list, glm::ivec2 screen);

/// Finds the part of the screen that the interface has changed since the last frame drawn, so that only that part is
/// drawn again: a button that swells, a caret, a counter. Anything else that changes, the world, the textures, the
/// set of canvases or the screen's size, has the whole screen drawn.
class DamageTracker {
 public:
  /// The pixels that may differ from the last frame noted, counted from the bottom left, or none where all may. An
  /// empty rectangle where nothing does. Notes this frame as the last.
  std::optional<Rect> Note(const FramePlan& plan, glm::ivec2 screen) {
    return Note(plan, screen, FingerprintBelowInterface(plan));
  }
  /// The same for a plan whose world is that of `below`.
  std::optional<Rect> Note(const FramePlan& plan, glm::ivec2 screen, uint64_t below);
  /// Of the last frame noted, where it was given a part: all that is painted before this point, the world included, is
  /// as in the frame before.
  PaintingPoint FirstChange() const { return _firstChange; }
  /// Of the last frame noted, where it was given a part: rectangles that do not overlap, cover all of the part that may
  /// differ, and lie within it. A shape that hides all beneath it and is painted after every change is left out.
  std::span<const Rect> Pieces() const { return _pieces; }
  /// The next frame is drawn whole.
  void Forget();

 private:
  struct Layer {
    const DrawList* List = nullptr;
    uint64_t Revision = 0;
    int Order = 0;
    std::vector<DrawList::Vertex> Vertices;
    std::vector<uint32_t> Indices;
    /// Each batch's first index and count, whether it has effects, and its textures with their count first, one after
    /// the other.
    std::vector<uintptr_t> Batches;
  };

  /// Over a layer kept from before, in the room that it holds: a layer that changes is copied at every frame.
  static void Copy(const InterfaceLayer& layer, Layer& into);
  /// Between a layer kept and a list as it is now, with its batches as a layer holds them. `firstIndex` becomes the
  /// first of the list's indices that may paint otherwise, and `endIndex` the end of the last.
  static std::optional<Rect> Between(const Layer& before, const DrawList& list, std::span<const uintptr_t> batches,
                                     size_t& firstIndex, size_t& endIndex);
  /// Rectangles within the part, in whole pixels, that shapes painted after the last change hide whole, the largest
  /// first; none too small to be worth drawing around.
  std::vector<Rect> Hidden(const Rect& part, PaintingPoint lastChange) const;

  std::vector<Layer> _layers;
  /// The batches of a list as it is now, while it is compared with the layer kept.
  std::vector<uintptr_t> _batches;
  std::optional<uint64_t> _below;
  glm::ivec2 _screen{0};
  PaintingPoint _firstChange;
  std::vector<Rect> _pieces;
};

}  // namespace corvane::engine
