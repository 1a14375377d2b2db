#pragma once

#include "engine/text/font_material.h"
#include "engine/ui/graphic.h"

namespace corvane::engine {

class TextMesh;

// What a Label and an Icon share: glyphs in the graphic's colour, finished by a font material.
class TextGraphic : public Graphic {
 public:
  static void Describe(Fields<TextGraphic>& f);

  const FontMaterial& GetFontMaterial() const { return _fontMaterial; }
  void SetFontMaterial(const FontMaterial& material);
  Color FaceColor() const { return _fontMaterial.FaceColor; }
  void SetFaceColor(Color color);

 protected:
  virtual void AddGlyphs(TextMesh& mesh) = 0;

 private:
  void BuildMesh(std::vector<Mesh2D>& meshes) final;
  // The colour must spare outlines, emoji and tagged runs, so it is in the vertices. Fading needs no new mesh.
  Color MeshTint() const final { return Color::White.WithAlpha(Alpha()); }
  void OnColorChanged() final;

  FontMaterial _fontMaterial;
  Color _builtColor;
};

}  // namespace corvane::engine
