#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace corvane::engine {

/// Shows a model, in one draw call however many nodes it has. Each node becomes an object of its name below this one:
/// move it and its part moves, deactivate it and the part is hidden, put an effect under it and that follows. An object
/// that is there already under a node's name and parent is used as that node.
///
/// Template fields: model (a baked model's name, or cube, sphere or quad), order, and those of Material.
class ModelRenderer final : public Renderer, private Material {
 public:
  static void Describe(Fields<ModelRenderer>& f);

  ModelRenderer();

  /// Counts the renderers made, woken or moved under another parent so far: a search of a tree that found none holds
  /// for as long as this stays the same.
  static uint64_t Arrivals();

  /// Null until one is set.
  const ModelPtr& GetModel() const { return _model; }
  /// Destroys the former model's nodes.
  void SetModel(ModelPtr model);
  /// Throws when the model is missing or faulty.
  void LoadModel(std::string_view name);

  Material& GetMaterial() { return *this; }
  const Material& GetMaterial() const { return *this; }
  void SetMaterial(const Material& material) { GetMaterial() = material; }

  /// Draws the model in its second paintwork, the same shape in other colours, or in its own. Throws when the model
  /// has no second one. A new model starts in its own.
  void WearSecondPaintwork(bool second);
  bool WearsSecondPaintwork() const { return _secondPaintwork; }

  /// Works before Awake too. Empty when the model has no such node.
  Ref<SceneObject> FindNode(std::string_view name);

  std::span<const ModelClip> Clips() const;
  /// Null when there is none; good for as long as the model.
  const ModelClip* FindClip(std::string_view name) const;
  std::span<const NodePose> RestPose() const;
  /// Places every node's object.
  void SetPose(std::span<const NodePose> pose);

  void Submit(RenderQueue& queue) override;
  std::optional<Bounds> WorldBounds() const override;

  /// Among what blends; see BlendState.
  int SortingOrder = 0;

 private:
  friend class Fields<ModelRenderer>;

  void Awake() override;
  void OnParentChanged() override;
  void RequireNodes();
  /// Null for a node that is hidden or gone.
  const glm::mat4* ShownMatrix(size_t node) const;

  ModelPtr _model;
  bool _secondPaintwork = false;
  std::vector<Ref<SceneObject>> _nodes;
  bool _wantsNodes = false;
  /// Most models stand still most of the time, a wreck until the battle ends. Each joint's box in the world is kept
  /// with the transform and the world version that it was worked out from, and worked out again when either differs.
  struct KeptPart {
    const Transform* From = nullptr;
    uint32_t Version = 0;
    Bounds Box;
  };
  mutable std::vector<KeptPart> _parts;
};

}  // namespace corvane::engine
