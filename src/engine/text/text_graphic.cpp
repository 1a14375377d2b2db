/*
 * Keeps the font material and builds the mesh through AddGlyphs, marking it dirty only when
 * something baked into it changes.
 */
#include "engine/text/text_graphic.h"

#include "core/fields.h"
#include "engine/text/text_mesh.h"

namespace corvane::engine {

void TextGraphic::Describe(Fields<TextGraphic>& f) {
  f.Base<Graphic>();
  f("fontMaterial", &TextGraphic::_fontMaterial);
}

void TextGraphic::SetFontMaterial(const FontMaterial& material) {
  if (std::exchange(_fontMaterial, material) != material) SetMeshDirty();
}

void TextGraphic::SetFaceColor(Color color) {
  if (std::exchange(_fontMaterial.FaceColor, color) != color) SetMeshDirty();
}

void TextGraphic::BuildMesh(std::vector<Mesh2D>& meshes) {
  _builtColor = GetColor().WithAlpha(1);
  TextMesh mesh(meshes, GetRect().LocalRect(), PixelsPerUnit(), _builtColor, _fontMaterial);
  AddGlyphs(mesh);
}

// Alpha is left out of the comparison: going from 1 to 0.5 keeps the mesh, and MeshTint carries
// the fade.
void TextGraphic::OnColorChanged() {
  if (GetColor().WithAlpha(1) != _builtColor) SetMeshDirty();
}

}  // namespace corvane::engine
