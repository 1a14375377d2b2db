#pragma once

#include <memory>

#include "engine/ui/ui_component.h"

namespace corvane::engine {

class CanvasContents;

/// The top of an interface tree. It covers the screen, and is scaled so that at least ReferenceSize units show.
///
/// A canvas within another is an ordinary rectangle that can be switched off alone (its objects stay active), or can
/// override sorting to lift its part, for drawing and input both, out of its place and out of the masks above it.
class Canvas final : public UiComponent {
 public:
  static constexpr glm::vec2 ReferenceSize{1280, 720};

  static void Describe(Fields<Canvas>& f);
  /// Screen pixels a unit, for every canvas.
  static float ScaleFactor();
  /// Settles all pending layout now.
  static void ForceUpdate();

  Canvas();
  ~Canvas() override;

  bool IsRoot() const { return !GetRect().ParentRect(); }
  /// Higher is in front. Among equals, the later in the tree, or the later enabled.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { SetVisual(_sortingOrder, order); }
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides) { SetVisual(_overrideSorting, overrides); }
  /// The order that this canvas is drawn in: its own or, unless it overrides sorting, that of the canvas above.
  int RenderOrder() const;

 private:
  friend class CanvasSystem;
  friend class RectTransform;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void FitScreen();

  std::unique_ptr<CanvasContents> _contents;
  glm::vec2 _fittedScreen{0};
  int _sortingOrder = 0;
  bool _overrideSorting = false;
};

}  // namespace corvane::engine
