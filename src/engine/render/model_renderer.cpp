/*
 * Mirrors a model's node list as scene objects and draws the model from where those objects stand.
 * Entry i of _nodes stands for entry i of the model's Nodes, so a joint's node index leads
 * straight to its object. RequireNodes builds the objects on first need, from Awake, FindNode or
 * SetPose, and after that SetModel rebuilds them at once. Submit and WorldBounds only read the
 * objects' matrices and build nothing, so no part shows before that first need.
 */
#include "engine/render/model_renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/assets/catalogue.h"
#include "engine/render/render_queue.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"

namespace corvane::engine {
namespace {

ModelPtr ModelNamed(std::string_view name) {
  static const std::map<std::string_view, ModelPtr> shapes = {{"cube", std::make_shared<Model>(Model::Cube())},
                                                              {"sphere", std::make_shared<Model>(Model::Sphere())},
                                                              {"quad", std::make_shared<Model>(Model::Quad())}};
  // The built-in shapes win over assets of the same name, and each is made once and shared.
  return shapes.contains(name) ? shapes.at(name) : Assets().LoadNow<Model>(name);
}

/// A model that a scene names, read a few frames before the scene is built.
std::shared_ptr<const void> ReadModelAhead(const Json& value) {
  if (!value.is_string() || value.get_string().empty()) return nullptr;
  try {
    return ModelNamed(value.get_string());
  } catch (const AssetError&) {
    // The error is dropped here, but LoadModel looks the name up again and lets it through.
    return nullptr;
  }
}

[[maybe_unused]] const bool ModelIsReadAhead = SceneManager::AddAssetField("ModelRenderer", "model", &ReadModelAhead);

std::atomic<uint64_t>& ArrivalCount() {
  static std::atomic<uint64_t> count = 0;
  return count;
}

}  // namespace

CORVANE_ASSET_LOADER(Model, "models", ".glb");
CORVANE_COMPONENT(ModelRenderer);

ModelRenderer::ModelRenderer() {
  ++ArrivalCount();
}

uint64_t ModelRenderer::Arrivals() {
  return ArrivalCount().load(std::memory_order_relaxed);
}

void ModelRenderer::Describe(Fields<ModelRenderer>& f) {
  f.Base<Component>();
  f.Base<Material>();
  f.Setter("model", &ModelRenderer::LoadModel);
  f("order", &ModelRenderer::SortingOrder);
}

void ModelRenderer::SetModel(ModelPtr model) {
  // The list is emptied first, so that RequireNodes below builds afresh. Objects that were adopted
  // as nodes are destroyed too.
  for (const Ref<SceneObject>& node : std::exchange(_nodes, {})) {
    if (node) node->DestroyNow();
  }
  _model = std::move(model);
  _secondPaintwork = false;
  // A new transform could have the address and version of a destroyed one, and would then be given
  // the old model's box.
  _parts.clear();
  // While a template is being read, its own objects are still to come, and some may stand for nodes.
  if (_wantsNodes) RequireNodes();
}

void ModelRenderer::LoadModel(std::string_view name) {
  // The lookup finishes before SetModel starts, so a throw leaves the former model and its nodes
  // in place.
  SetModel(name.empty() ? nullptr : ModelNamed(name));
}

void ModelRenderer::WearSecondPaintwork(bool second) {
  if (second && !(_model && _model->HasPaintwork())) throw std::invalid_argument("The model has no second paintwork.");
  _secondPaintwork = second;
}

Ref<SceneObject> ModelRenderer::FindNode(std::string_view name) {
  RequireNodes();
  // Without a model _nodes is empty, so _model is not dereferenced. Of nodes that share a name,
  // the first wins.
  for (size_t i = 0; i < _nodes.size(); ++i) {
    if (_model->Nodes[i].Name == name) return _nodes[i];
  }
  return {};
}

std::span<const ModelClip> ModelRenderer::Clips() const {
  return _model ? _model->Clips : std::span<const ModelClip>();
}

const ModelClip* ModelRenderer::FindClip(std::string_view name) const {
  const std::span<const ModelClip> clips = Clips();
  const auto found = std::ranges::find(clips, name, &ModelClip::Name);
  return found == clips.end() ? nullptr : &*found;
}

std::span<const NodePose> ModelRenderer::RestPose() const {
  return _model ? _model->RestPose : std::span<const NodePose>();
}

void ModelRenderer::SetPose(std::span<const NodePose> pose) {
  RequireNodes();
  for (size_t i = 0; i < std::min(pose.size(), _nodes.size()); ++i) {
    if (!_nodes[i]) continue;
    Transform& transform = _nodes[i]->GetTransform();
    transform.SetLocalPosition(pose[i].Position);
    transform.SetLocalRotation(pose[i].Rotation);
    transform.SetLocalScale(pose[i].Scale);
  }
}

void ModelRenderer::Submit(RenderQueue& queue) {
  if (!_model) return;
  std::array<glm::mat4, ModelMesh::MaxJoints> joints;
  for (const auto& mesh : _model->Meshes) {
    for (size_t i = 0; i < mesh->Joints.size(); ++i) {
      const glm::mat4* matrix = ShownMatrix(mesh->Joints[i].Node);
      // Zeros collapse a hidden part into a point.
      joints[i] = matrix ? *matrix : glm::mat4(0);
    }
    // The array is reused from mesh to mesh, so only the first Joints.size() slots belong to this
    // one.
    queue.AddMesh(*mesh, GetMaterial(), std::span(joints).first(mesh->Joints.size()), GetTransform().Position(),
                  SortingOrder, _secondPaintwork);
  }
}

std::optional<Bounds> ModelRenderer::WorldBounds() const {
  std::optional<Bounds> whole;
  size_t count = 0;
  for (size_t i = 0; _model && i < _model->Meshes.size(); ++i) {
    for (const ModelMesh::Joint& joint : _model->Meshes[i]->Joints) {
      if (count == _parts.size()) _parts.emplace_back();
      // Hidden joints use up a slot too, which keeps slots matched to joints: after a mesh of 3
      // joints, the next mesh starts at slot 3 whatever is shown.
      KeptPart& kept = _parts[count++];
      const SceneObject* object = joint.Node < _nodes.size() ? _nodes[joint.Node].Get() : nullptr;
      if (!object || !object->ActiveInHierarchy()) continue;
      const Transform& place = object->GetTransform();
      const glm::mat4& matrix = place.WorldMatrix();
      if (kept.From != &place || kept.Version != place.WorldVersion())
        kept = {&place, place.WorldVersion(), joint.Box.Transformed(matrix)};
      whole = whole ? whole->Union(kept.Box) : kept.Box;
    }
  }
  _parts.resize(count);
  // With no model or nothing shown, the result is a box at the renderer's own position, not an
  // empty optional.
  return whole.value_or(Bounds{GetTransform().Position()});
}

void ModelRenderer::Awake() {
  ++ArrivalCount();
  RequireNodes();
}

void ModelRenderer::OnParentChanged() {
  ++ArrivalCount();
}

void ModelRenderer::RequireNodes() {
  _wantsNodes = true;
  // The wish is noted even without a model, so a later SetModel builds the nodes.
  if (!_model || !_nodes.empty() || _model->Nodes.empty()) return;
  for (const Model::Node& node : _model->Nodes) {
    // A parent must come before its children in Nodes: a node with parent 2 reads _nodes[2], which
    // has to be filled by then.
    SceneObject& parent = node.Parent ? *_nodes[*node.Parent] : Node();
    Ref<SceneObject> object = node.Name.empty() ? nullptr : parent.Find(node.Name);
    // If two nodes under one parent are both called "wheel", Find may return the object the first
    // has taken, so the second gets its own.
    if (!object || std::ranges::find(_nodes, object) != _nodes.end()) {
      object = SceneObject::Create(node.Name, parent);
      object->SetLayer(Node().Layer());
    }
    _nodes.push_back(object);
  }
  // SetPose calls RequireNodes again, which returns at once because _nodes is now filled. Adopted
  // objects are moved to the rest pose as well.
  SetPose(_model->RestPose);
}

const glm::mat4* ModelRenderer::ShownMatrix(size_t node) const {
  const SceneObject* object = node < _nodes.size() ? _nodes[node].Get() : nullptr;
  return object && object->ActiveInHierarchy() ? &object->GetTransform().WorldMatrix() : nullptr;
}

}  // namespace corvane::engine
