#pragma once

#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace corvane::items {

/// How deep the player has gone into an upgrade tree: a mark for each step taken. The template "items/depth_panel".
class DepthPanel final : public engine::Component {
 public:
  static void Describe(Fields<DepthPanel>& f);

  /// Shows one mark fewer than there are segments, and lights the last.
  void SetData(int segmentCount);

 private:
  engine::Color _normalColor;
  engine::Color _highlightColor;
};

}  // namespace corvane::items
