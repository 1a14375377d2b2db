#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace corvane::ui {

/// Places its active children itself, and sizes its own rectangle to fit them. It notices children that come, go or
/// are switched; after changing a child's size, call `UpdateLayout`. Children hang from the start: `at="t"`, `"l"` or
/// `"tl"`, with a size of their own.
class ContentRescaler : public engine::UiComponent {
 public:
  static void Describe(Fields<ContentRescaler>& f);

  void UpdateLayout();
  /// Settles the children's own layout first.
  void ForceRebuild();

  /// Before the first child, after each, and once more at the end.
  float StartBuffer = 0;
  float SpaceBuffer = 0;
  float EndBuffer = 0;

 protected:
  using Children = std::vector<engine::RectTransform*>;

  /// Sizes the own rectangle, and gives each child's anchored position.
  virtual std::vector<glm::vec2> Arrange(const Children& children) = 0;
  std::vector<glm::vec2> LineUp(const Children& children, engine::Axis axis);

 private:
  void OnEnable() override;
  void OnChildrenChanged() override { _isStale = true; }
  void LateUpdate() override;

  bool _invertOrder = false;
  bool _isStale = true;
};

class VerticalContentRescaler final : public ContentRescaler {
  std::vector<glm::vec2> Arrange(const Children& children) override { return LineUp(children, engine::Vertical); }
};

class HorizontalContentRescaler final : public ContentRescaler {
  std::vector<glm::vec2> Arrange(const Children& children) override { return LineUp(children, engine::Horizontal); }
};

/// Rows of a fixed number of columns, each as high as its last child.
class TiledContentRescaler final : public ContentRescaler {
 public:
  static void Describe(Fields<TiledContentRescaler>& f);

 private:
  std::vector<glm::vec2> Arrange(const Children& children) override;

  int _columns = 1;
  /// Zero takes each child's own width.
  float _itemWidth = 0;
  float _spaceBufferBottom = 0;
};

}  // namespace corvane::ui
