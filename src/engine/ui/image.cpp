/*
 * Turns a sprite, a sliced sprite or a shape into one mesh fitted to the rectangle, then cuts that
 * mesh down to the filled share. Setters don't build anything: they mark the mesh, and the layout
 * too if the picture's size changed, and BuildMesh later reads the state they left. The override,
 * while there is one, takes the sprite's place in measuring, fitting and building alike.
 */
#include "engine/ui/image.h"

#include <numbers>

#include "engine/scene/component_type.h"
#include "engine/ui/mesh_cutting.h"
#include "engine/ui/shape_geometry.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {
namespace {

bool IsSliced(const Sprite& sprite) {
  return sprite.Border != Insets{};
}

void AddSliced(Mesh2D& mesh, const Sprite& sprite, const Rect& rect) {
  const glm::vec2 low = LowSides(sprite.Border), high = HighSides(sprite.Border);
  // Borders give way together when the rectangle is too small for them.
  const glm::vec2 unitsPerPixel = glm::min(glm::vec2(1 / sprite.Scale), rect.Size() / glm::max(low + high, 1.0f));
  // With borders of 20 and 20, a Scale of 1 and a width of 30, a pixel takes min(1, 30 / 40) =
  // 0.75 units, so both borders shrink to 15 and meet in the middle. Each axis shrinks by itself.
  const std::array<glm::vec2, 4> points{rect.Min(), rect.Min() + low * unitsPerPixel, rect.Max() - high * unitsPerPixel,
                                        rect.Max()};
  const std::array<glm::vec2, 4> parts{glm::vec2(0), low / sprite.Region.Size(), 1.0f - high / sprite.Region.Size(),
                                       glm::vec2(1)};
  for (uint32_t y = 0; y < 4; ++y) {
    for (uint32_t x = 0; x < 4; ++x) {
      const uint32_t at = mesh.AddVertex({points[x].x, points[y].y}, {}, sprite.UvAt({parts[x].x, parts[y].y}));
      // Vertices are added row by row, four to a row, so at - 4 is the same column in the previous
      // row and at - 1 the previous column in this one. The first row and column only supply
      // corners, which leaves 3 x 3 quads.
      if (x > 0 && y > 0) mesh.AddQuad(at - 5, at - 4, at, at - 1);
    }
  }
}

}  // namespace

CORVANE_COMPONENT(Image);

void Image::Describe(Fields<Image>& f) {
  f.Base<Graphic>();
  f.Setter("sprite", &Image::SetSprite);
  f("preserveAspect", &Image::_preserveAspect);
  f("fillMethod", &Image::_fillMethod);
  f.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
  f.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(Sprite sprite) {
  if (_sprite == sprite) return;
  // Taken before the change and from the active sprite: under an override the visible size stays
  // the same, so no new layout is asked for.
  const glm::vec2 before = ActiveSprite().Size();
  _sprite = std::move(sprite);
  Repicture(before);
}
const Sprite& Image::OverrideSprite() const {
  static const Sprite none;
  return _override ? *_override : none;
}
void Image::SetOverrideSprite(Sprite sprite) {
  if (OverrideSprite() == sprite) return;
  const glm::vec2 before = ActiveSprite().Size();
  // An empty sprite lifts the override, and the image's own sprite shows again.
  if (!sprite) {
    _override.reset();
  } else if (_override) {
    *_override = std::move(sprite);
  } else {
    _override = std::make_unique<Sprite>(std::move(sprite));
  }
  Repicture(before);
}
void Image::SetTexture(TexturePtr texture) {
  SetSprite(texture ? Sprite::FromTexture(std::move(texture)) : Sprite{});
}

void Image::Repicture(glm::vec2 sizeBefore) {
  SetMeshDirty();
  if (ActiveSprite().Size() != sizeBefore) SetLayoutDirty();
}

ShapeStyle Image::GetShape() const {
  return _sprite.Shape ? *_sprite.Shape : ShapeStyle{};
}

void Image::SetShape(const ShapeStyle& shape) {
  // Makes a new style instead of writing to the one held, since the pointer is shared and other
  // sprites may hold it too.
  if (!_sprite.Shape || *_sprite.Shape != shape) SetSprite({.Shape = std::make_shared<ShapeStyle>(shape)});
}

void Image::SetPreserveAspect(bool preserve) {
  if (std::exchange(_preserveAspect, preserve) != preserve) SetMeshDirty();
}

void Image::SetNativeSize() {
  // Without a page there is no picture to take a size from, so a sprite that is only a shape
  // leaves the rectangle alone.
  if (!ActiveSprite().Page) return;
  for (const Axis axis : {Horizontal, Vertical}) GetRect().SetSize(axis, ActiveSprite().Size()[axis]);
}

void Image::SetFillAmount(float amount) {
  // NaN equals nothing, itself included, so if it were stored the test for an unchanged amount
  // could never succeed.
  amount = std::isnan(amount) ? 0 : Clamp01(amount);
  if (std::exchange(_fillAmount, amount) == amount) return;
  // A bar that drains slowly moves by a fraction of a pixel a frame, which changes no pixel: it is painted again only
  // once its edge passes a pixel's centre.
  if (FillShowsAsBuilt(amount))
    SetMeshStale();
  else
    SetMeshDirty();
}

bool Image::FillShowsAsBuilt(float amount) const {
  // Compared with the amount last built, not the one last set, so that many tiny steps add up
  // until the edge does reach another pixel. At 0 there is no mesh and at 1 it is uncut, so going
  // to or from either needs a new one.
  const float built = _builtFillAmount;
  if (built <= 0 || built >= 1 || amount <= 0 || amount >= 1) return false;
  const Rect rect = PictureRect();
  const auto sameAcross = [&](Axis axis, bool fromFarEnd) {
    const auto edge = [&](float share) { return rect.PointAt(glm::vec2(fromFarEnd ? 1 - share : share))[axis]; };
    return SplitsPixelsAlike(axis, edge(built), edge(amount));
  };
  switch (_fillMethod) {
    case FillMethod::Right: return sameAcross(Horizontal, false);
    case FillMethod::Left: return sameAcross(Horizontal, true);
    case FillMethod::Up: return sameAcross(Vertical, false);
    case FillMethod::Down: return sameAcross(Vertical, true);
    case FillMethod::Clockwise:
    // A turning edge crosses pixels along both axes, so one coordinate can't tell whether it looks
    // the same.
    case FillMethod::Anticlockwise: return false;
  }
  return false;
}

void Image::SetFillMethod(FillMethod method) {
  if (std::exchange(_fillMethod, method) != method) SetMeshDirty();
}

LayoutSize Image::Measure(Axis axis) {
  const Sprite& sprite = ActiveSprite();
  // A sliced sprite asks just for the room its borders take at full size: 12 and 12 pixels at a
  // Scale of 2 make 12 units.
  return {.Preferred = IsSliced(sprite) ? BothSides(sprite.Border)[axis] / sprite.Scale : sprite.Size()[axis]};
}

Rect Image::PictureRect() const {
  const Rect rect = GetRect().LocalRect();
  const Sprite& sprite = ActiveSprite();
  if (sprite.Shape) {
    // A shape's size is rounded to whole pixels, and to one at least: at 2 pixels per unit, a
    // width of 10.3 becomes 21 pixels, or 10.5 units.
    const float density = PixelsPerUnit();
    return Rect::FromMinMax(rect.Min(), rect.Min() + glm::max(glm::round(rect.Size() * density), 1.0f) / density);
  }
  if (!_preserveAspect || IsSliced(sprite) || sprite.Region.IsEmpty()) return rect;
  // The tighter axis decides: a 50 x 50 sprite in a 200 x 100 rectangle has fits of 4 and 2, so it
  // is shown at 100 x 100 in the centre. The empty region was ruled out above because its size is
  // divided by here.
  const glm::vec2 fit = rect.Size() / sprite.Size();
  const glm::vec2 half = sprite.Size() * std::min(fit.x, fit.y) / 2.0f;
  return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

void Image::BuildMesh(std::vector<Mesh2D>& meshes) {
  // Noted even if no mesh follows, since FillShowsAsBuilt has to know that the last build was at
  // 0.
  _builtFillAmount = _fillAmount;
  const Sprite& sprite = ActiveSprite();
  if (!sprite || _fillAmount <= 0 || GetRect().LocalRect().IsEmpty()) return;
  const Rect rect = PictureRect();
  Mesh2D& mesh = meshes.emplace_back();
  mesh.Page = sprite.Page;
  if (sprite.Shape)
    AddShape(mesh, *sprite.Shape, rect, PixelsPerUnit());
  else if (IsSliced(sprite))
    AddSliced(mesh, sprite, rect);
  else
    mesh.AddRect(rect, {}, sprite.UvAt({0, 0}), sprite.UvAt({1, 1}));
  if (_fillAmount < 1) ApplyFill(mesh, rect);
}

void Image::ApplyFill(Mesh2D& mesh, const Rect& rect) const {
  constexpr float Turn = 2 * std::numbers::pi_v<float>;
  constexpr float Top = Turn / 4;
  // Left and Down measure from the far end: in a rectangle from 0 to 200, a quarter filled
  // leftwards keeps what lies beyond 150. Their cuts negate both the direction and the coordinate
  // to keep that side.
  const glm::vec2 ahead = rect.PointAt(glm::vec2(_fillAmount)), back = rect.PointAt(glm::vec2(1 - _fillAmount));
  const float sweep = Turn * _fillAmount;
  switch (_fillMethod) {
    case FillMethod::Right: mesh = Cut(mesh, {{1, 0}, ahead.x}); break;
    case FillMethod::Left: mesh = Cut(mesh, {{-1, 0}, -back.x}); break;
    case FillMethod::Up: mesh = Cut(mesh, {{0, 1}, ahead.y}); break;
    case FillMethod::Down: mesh = Cut(mesh, {{0, -1}, -back.y}); break;
    // Both sectors touch the top. The clockwise one has to start a sweep earlier and end there: at
    // 0.25 it runs from angle 0 to a quarter turn, the upper right quarter.
    case FillMethod::Clockwise: mesh = CutSector(mesh, rect.Center(), Top - sweep, sweep); break;
    case FillMethod::Anticlockwise: mesh = CutSector(mesh, rect.Center(), Top, sweep); break;
  }
}

}  // namespace corvane::engine
