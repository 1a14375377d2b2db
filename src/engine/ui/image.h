#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shape_style.h"

namespace corvane::engine {

/// The way a partly filled image grows: from a side, or around its middle from the top.
enum class FillMethod { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// Shows a sprite (sliced, if it has a border), a texture or a shape, tinted by its colour and perhaps partly filled.
/// With none of them it shows nothing. The theme's shapes are sprites too, so they can be swapped like any other.
class Image : public Graphic {
 public:
  static void Describe(Fields<Image>& f);

  Image() { _raycastTarget = true; }

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  /// Shown in place of the sprite while there is one.
  const Sprite& OverrideSprite() const;
  void SetOverrideSprite(Sprite sprite);
  const Sprite& ActiveSprite() const { return _override ? *_override : _sprite; }
  /// Shows the whole of a texture, such as a video's.
  void SetTexture(TexturePtr texture);

  /// The sprite's shape; a plain white box if it has none.
  ShapeStyle GetShape() const;
  /// Makes the sprite a shape of this image's own.
  void SetShape(const ShapeStyle& shape);

  /// On unless turned off; shapes and sliced sprites always fill the rectangle.
  bool PreservesAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve);
  /// Makes the rectangle as large as the sprite.
  void SetNativeSize();

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  void SetFillMethod(FillMethod method);

  LayoutSize Measure(Axis axis) override;

 protected:
  explicit Image(Sprite sprite) : Image() { _sprite = std::move(sprite); }

  void BuildMesh(std::vector<Mesh2D>& meshes) override;

 private:
  /// The picture shown has changed from one of this size.
  void Repicture(glm::vec2 sizeBefore);
  Rect PictureRect() const;
  void ApplyFill(Mesh2D& mesh, const Rect& rect) const;
  /// Whether the fill's edge at `amount` takes the same pixels as in the mesh on the screen.
  bool FillShowsAsBuilt(float amount) const;

  Sprite _sprite;
  /// Held apart, and only while there is one: few images ever show another sprite.
  std::unique_ptr<Sprite> _override;
  FillMethod _fillMethod = FillMethod::Right;
  float _fillAmount = 1;
  /// That of the mesh last made.
  float _builtFillAmount = 1;
  bool _preserveAspect = true;
};

}  // namespace corvane::engine
