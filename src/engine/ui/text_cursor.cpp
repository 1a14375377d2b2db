/*
 * Draws either a caret or a translucent box over each selected cell, placed by the parent label's
 * layout. Show stores the range and restarts the blink, BuildMesh makes the boxes, and Update
 * switches the alpha.
 */
#include "engine/ui/text_cursor.h"

#include <cmath>

#include "core/time.h"
#include "engine/scene/engine.h"
#include "engine/text/label.h"

namespace corvane::engine {
namespace {

constexpr float CaretWidth = 2;
constexpr float SelectionAlpha = 0.35f;
constexpr double BlinkPeriod = 1.0;
constexpr double BlinkLit = 0.6;

}  // namespace

void TextCursor::Show(std::size_t start, std::size_t end) {
  _start = start;
  _end = end;
  _shownAt = Time::UnscaledElapsed();
  SetMeshDirty();
}

void TextCursor::BuildMesh(std::vector<Mesh2D>& meshes) {
  const Label& label = *GetComponentInParent<Label>();
  const TextLayout& layout = label.Layout();
  Mesh2D& mesh = meshes.emplace_back();
  const auto addBox = [&](std::size_t lineIndex, float left, float width, float alpha) {
    const TextLayout::Line& line = layout.Lines[lineIndex];
    const glm::vec2 corner = label.LayoutToLocal({left, line.Top + line.Height});
    mesh.AddRect({corner.x, corner.y, width, line.Height}, Color::White.WithAlpha(alpha));
  };

  // Centred on its position: a caret at 40 covers 39 to 41.
  if (_start == _end) addBox(layout.CaretLine(_start), layout.CaretX(_start) - CaretWidth / 2, CaretWidth, 1);
  for (std::size_t i = _start; i < std::min(_end, layout.Cells.size()); ++i)
    addBox(layout.Cells[i].LineIndex, layout.Cells[i].Left, layout.Cells[i].Width, SelectionAlpha);
}

void TextCursor::Update() {
  if (_start != _end) return SetAlpha(1);
  const double now = Time::UnscaledElapsed();
  const double phase = std::fmod(now - _shownAt, BlinkPeriod);
  SetAlpha(phase < BlinkLit ? 1 : 0);
  // Asks for a frame just when the caret next changes: at phase 0.25 that is 0.35 seconds away, at
  // phase 0.7 it is 0.3.
  Engine::Current().RequestFrameAt(now + (phase < BlinkLit ? BlinkLit : BlinkPeriod) - phase);
}

}  // namespace corvane::engine
