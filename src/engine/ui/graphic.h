#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/axis.h"
#include "engine/ui/graphic_material.h"
#include "engine/ui/ui_component.h"

namespace corvane::engine {

class GraphicEffect;

/// Something that an interface object draws; an object has at most one. It keeps its meshes, and is asked for new ones
/// only when it is on screen and its size, the screen's density or (SetMeshDirty) its content has changed. Colour,
/// fading, movement and clipping need no new mesh.
class Graphic : public UiComponent, public ILayoutElement {
 public:
  static void Describe(Fields<Graphic>& f);

  Color GetColor() const { return _color; }
  void SetColor(Color color);
  float Alpha() const { return _color.A; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  const GraphicMaterial& GetMaterial() const { return _material; }
  void SetMaterial(const GraphicMaterial& material) { SetVisual(_material, material); }

  /// Whether pointers hit the graphic's rectangle. A transparent graphic is hit like any other.
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { SetVisual(_raycastTarget, target); }

  /// A second colour, which multiplies the first and can be moved over time. It starts white.
  Color FadeColor() const { return _fade; }
  void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale = true);
  void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = true);

  /// The natural size; none unless overridden.
  LayoutSize Measure(Axis) override { return {}; }

  void SetMeshDirty();
  /// Lets the meshes go, for a graphic that will not be seen for a while; they are made anew when it is next painted,
  /// as they would be for any change.
  void ReleaseMesh();
  /// Whether it keeps any memory for meshes.
  bool HoldsMesh() const { return _meshes.capacity() > 0; }
  void SetLayoutDirty() { GetRect().SetLayoutDirty(); }
  /// Screen pixels a unit of the canvas, whatever the object's own scale.
  float PixelsPerUnit() const;

  /// For the canvas. `state` holds the place, the clip and what the groups and controls above contribute.
  void Draw(DrawList& list, DrawState state, float pixelsPerUnit);
  /// For the canvas, where `list` holds from mesh `first` up to `last` what Draw last put there: moves it to where
  /// `state` puts it. False where that would not be what Draw paints now, for Draw to be asked.
  bool Shift(DrawList& list, uint32_t first, uint32_t last, DrawState state, float pixelsPerUnit);

 protected:
  /// Fills the empty `meshes`, one for each texture, in the local space of `GetRect().LocalRect()`. An upright graphic
  /// is drawn with the bottom left corner of that rectangle on a whole pixel.
  virtual void BuildMesh(std::vector<Mesh2D>& meshes) = 0;
  /// What multiplies the meshes' colours. A graphic that puts its colour into its vertices returns white here, and
  /// calls SetMeshDirty from OnColorChanged.
  virtual Color MeshTint() const { return _color; }
  virtual void OnColorChanged() {}

  /// The mesh is made anew when the graphic is next painted, which this does not ask for: for a change that leaves
  /// every pixel of the graphic as it is on the screen.
  void SetMeshStale() { _meshIsStale = true; }
  /// Whether a straight edge across `axis`, at `from` or at `to` in the rectangle's units, leaves the same pixel
  /// centres on either side where the graphic was last painted; never for one that is turned or has mesh effects.
  bool SplitsPixelsAlike(Axis axis, float from, float to) const;

  void OnDisable() override;

  Color _color = Color::White;
  bool _raycastTarget = false;

 private:
  Routine Fade(Color target, float seconds, bool ignoreTimeScale);
  void Rebuild();
  /// What the meshes are added with, before the effects: `state` snapped, with the graphic's own colours.
  DrawState Placed(DrawState state, const Rect& rect) const;

  GraphicMaterial _material;
  Color _fade = Color::White;
  Color _fadeTarget = Color::White;
  RoutineHandle _fading;
  std::vector<Mesh2D> _meshes;
  std::vector<Ref<GraphicEffect>> _effects;
  /// Where the meshes were last put on the screen, snapped.
  std::optional<Affine2D> _drawnAt;
  Rect _builtRect;
  float _builtDensity = 0;
  bool _meshIsStale = true;
};

/// `ReleaseMesh` for every graphic in the tree, inactive ones too.
void ReleaseMeshes(const SceneObject& tree);

}  // namespace corvane::engine
