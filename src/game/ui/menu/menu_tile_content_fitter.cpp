/*
 * Lays out tiles in a vertical stack and resizes its own rectangle to match. LateUpdate compares
 * the child count and the identity of the last child with those of the last Layout, and calls
 * Layout again when they differ. ForceRebuild skips that comparison, for changes it cannot see,
 * such as a tile's new height.
 */
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/menu/menu_tile.h"

namespace corvane::ui {
namespace {

using namespace engine;

/// Stacks the tiles among its children from the top down and makes itself as tall as they are, whenever its children
/// change: `<Object with="MenuTileContentFitter" TopBuffer="12" SpaceBufferTopBottom="8"/>`. The left and right
/// buffers are kept for the template but do not move the tiles.
class MenuTileContentFitter final : public UiComponent {
  using Self = MenuTileContentFitter;

 public:
  static void Describe(Fields<Self>& f) {
    f("TopBuffer", &Self::_topBuffer);
    f("LeftBuffer", &Self::_leftBuffer);
    f("RightBuffer", &Self::_rightBuffer);
    f("BottomBuffer", &Self::_bottomBuffer);
    f("SpaceBufferLeftRight", &Self::_spaceBufferLeftRight);
    f("SpaceBufferTopBottom", &Self::_spaceBufferTopBottom);
    f.Operation("ForceRebuild", &Self::ForceRebuild);
  }

  void ForceRebuild() { Layout(); }

 private:
  void OnEnable() override {
    UiComponent::OnEnable();
    // No real count is -1, so the next LateUpdate lays out in any case.
    _childCount = -1;
  }

  void LateUpdate() override {
    const int count = Node().ChildCount();
    // With one child or none the layout runs every frame; from two on, only when the count or the
    // last child changes.
    if (count == _childCount && count > 1 && LastChildHash() == _lastHash) return;
    Layout();
  }

  std::int64_t LastChildHash() const {
    const int count = Node().ChildCount();
    return count == 0 ? -1 : static_cast<std::int64_t>(std::hash<const SceneObject*>()(&Node().Child(count - 1)));
  }

  void Layout() {
    // Positions are gathered first and applied after the resize, so every height is read before
    // the content or an anchor changes.
    std::vector<std::pair<Ref<RectTransform>, float>> placed;
    // Positions run downwards as negative numbers. With a top buffer of 12, a space of 8 and two
    // tiles 100 high, the tiles go to -12 and -120.
    float sumHeight = -_topBuffer;
    for (int index = 0; index < Node().ChildCount(); ++index) {
      SceneObject& child = Node().Child(index);
      // Inactive children and those without a MenuTile take up no space, though the child count
      // includes them.
      if (!child.ActiveInHierarchy() || !child.GetComponent<MenuTile>()) continue;
      const Ref<RectTransform> rect = child.GetComponent<RectTransform>();
      placed.emplace_back(rect, sumHeight);
      sumHeight -= rect->Height() + _spaceBufferTopBottom;
    }
    sumHeight -= _bottomBuffer + _spaceBufferTopBottom;

    RectTransform& content = GetRect();
    const float grown = -sumHeight - content.Height();
    const float pivot = content.Pivot().y;
    // The growth is split by the pivot, which so stays in place: 36 more at a pivot of 1 all goes
    // below, at 0.5 it is 18 each way.
    content.SetOffsets(content.OffsetMin() - glm::vec2(0, grown * pivot),
                       content.OffsetMax() + glm::vec2(0, grown * (1 - pivot)));
    for (const auto& [rect, y] : placed) {
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetAnchoredPosition({0, y});
    }
    _childCount = Node().ChildCount();
    _lastHash = LastChildHash();
  }

  std::int64_t _lastHash = 0;
  int _childCount = 0;
  float _topBuffer = 0;
  float _leftBuffer = 0;
  float _rightBuffer = 0;
  float _bottomBuffer = 0;
  float _spaceBufferLeftRight = 0;
  float _spaceBufferTopBottom = 0;
};

}  // namespace

CORVANE_COMPONENT(MenuTileContentFitter);

}  // namespace corvane::ui
