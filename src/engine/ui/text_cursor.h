#pragma once

#include "engine/ui/graphic.h"

namespace corvane::engine {

// The blinking caret, or the selection, over the label that is its object's parent. Made by an InputField.
class TextCursor final : public Graphic {
 public:
  // A caret where the two are equal. It starts a blink.
  void Show(std::size_t start, std::size_t end);

 private:
  void BuildMesh(std::vector<Mesh2D>& meshes) override;
  void Update() override;

  std::size_t _start = 0;
  std::size_t _end = 0;
  double _shownAt = 0;
};

}  // namespace corvane::engine
