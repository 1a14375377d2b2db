#pragma once

#include "engine/animation/gradient.h"
#include "engine/ui/graphic_effect.h"

namespace corvane::engine {

/// Multiplies the graphic by a gradient that spans its rectangle.
class GradientEffect final : public GraphicEffect {
 public:
  static void Describe(Fields<GradientEffect>& f);

  const Gradient& GetGradient() const { return _gradient; }
  void SetGradient(Gradient gradient);

  void ModifyMesh(Mesh2D& mesh) override;

 private:
  Gradient _gradient;
  /// The way it runs, in degrees anticlockwise from rightwards.
  float _angle = -90;
};

/// A band of light that crosses the graphic as the factor runs from 0 to 1.
class ShineEffect final : public PlayedEffect {
 public:
  static void Describe(Fields<ShineEffect>& f);

  void BeforeDraw(DrawList& list, std::span<const Mesh2D> meshes, DrawState& state) override;

 private:
  float _width = DrawEffects{}.ShineWidth;
  float _angle = DrawEffects{}.ShineAngle;
  float _brightness = DrawEffects{}.ShineBrightness;
};

/// Crumbles the graphic away, with glowing edges, as the factor runs from 0 to 1.
class DissolveEffect final : public PlayedEffect {
 public:
  static void Describe(Fields<DissolveEffect>& f);

  Color EdgeColor() const { return _edge; }
  void SetEdgeColor(Color color) { SetVisual(_edge, color); }

  void BeforeDraw(DrawList& list, std::span<const Mesh2D> meshes, DrawState& state) override;

 private:
  Color _edge = Color::White;
};

/// Takes the colour out of the graphic.
class GreyEffect final : public GraphicEffect {
 public:
  static void Describe(Fields<GreyEffect>& f);

  float Factor() const { return _factor; }
  void SetFactor(float factor) { SetVisual(_factor, factor); }

  void BeforeDraw(DrawList& list, std::span<const Mesh2D> meshes, DrawState& state) override;

 private:
  float _factor = 1;
};

/// Draws the graphic's silhouette around it.
class OutlineEffect final : public GraphicEffect {
 public:
  static void Describe(Fields<OutlineEffect>& f);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { SetVisual(_color, color); }

  void BeforeDraw(DrawList& list, std::span<const Mesh2D> meshes, DrawState& state) override;

 private:
  Color _color = Color::Black;
  float _width = 2;
};

}  // namespace corvane::engine
