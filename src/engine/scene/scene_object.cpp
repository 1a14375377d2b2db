/*
 * Keeps the tree of scene objects: their links, activity, components and destruction. A root is
 * listed by its scene and a child by its parent, and Link and Unlink are what move an object
 * between those lists. Changes of activity first settle the flags of the whole subtree and then
 * run hooks through Reconcile. Destruction marks the subtree as dying, runs its last hooks,
 * unlinks it and then frees it through Dismantle. Since hooks can change the tree, state is often
 * checked again after they have run.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace corvane::engine {
namespace {

constexpr int LayerCount = 32;

// Matches one name per level and backs up on failure: for "a/b" with two siblings named "a", the
// second is tried if the first has no "b". When inactive objects are skipped, each level of the
// path must be active itself.
SceneObject* FindByPath(std::span<SceneObject* const> candidates, std::string_view path, Inactive inactive) {
  const size_t slash = path.find('/');
  for (SceneObject* object : candidates) {
    if (object->Name() != path.substr(0, slash) || (inactive == Inactive::Skip && !object->ActiveSelf())) continue;
    if (slash == path.npos) return object;
    if (SceneObject* found = FindByPath(object->Children(), path.substr(slash + 1), inactive)) return found;
  }
  return nullptr;
}

// Goes depth first, so a match deep under the first candidate wins over a match at the second
// candidate itself. The path may start at any level.
SceneObject* FindAtAnyDepth(std::span<SceneObject* const> candidates, std::string_view path, Inactive inactive) {
  for (SceneObject* const& object : candidates) {
    if (inactive == Inactive::Skip && !object->ActiveSelf()) continue;
    if (SceneObject* found = FindByPath({&object, 1}, path, inactive)) return found;
    if (SceneObject* found = FindAtAnyDepth(object->Children(), path, inactive)) return found;
  }
  return nullptr;
}

bool Send(const SceneObject& object, std::string_view name, const Json& argument) {
  bool received = false;
  // Walks a list of Refs fetched beforehand, since an operation may destroy a component that is
  // still to come; its Ref then reads false.
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    if (!component || !component->Type()) continue;
    if (const Operation* operation = component->Type()->Table().FindOperation(name)) {
      // The cast to void* yields the address of the complete object, whatever base the Component
      // pointer refers to.
      operation->Invoke(dynamic_cast<void*>(component.Get()), argument);
      received = true;
    }
  }
  return received;
}

}  // namespace

Parent::Parent(const Component& component) : _object(&component.Node()) {}

// The transform takes the first place in the component list, and ReplaceTransform counts on
// finding it there.
SceneObject::SceneObject(std::string name) : _name(std::move(name)), _transform(new Transform) {
  _transform->_node = this;
  _components.push_back(_transform);
}

// Dismantle retires the transform but does not discard it, so _transform stays valid for as long
// as the object's memory is held.
SceneObject::~SceneObject() {
  corvane::detail::Discard(_transform);
}

SceneObject& SceneObject::Create(std::string name, Parent parent) {
  if (parent.Get() && !parent.Get()->IsAlive()) corvane::detail::ThrowMissing("SceneObject");
  Scene& scene = Scenes().Active();
  auto& object = *new SceneObject(std::move(name));
  object.Link(parent.Get(), &scene);
  object.RefreshActivity();
  if (parent.Get()) parent.Get()->Notify(&Component::OnChildrenChanged);
  return object;
}

// A leading slash ties the path to the roots: "/Menu/Title" needs a root named Menu, while "Title"
// matches at any depth.
Ref<SceneObject> SceneObject::FindAnywhere(std::string_view path) {
  const std::vector<SceneObject*> roots = Scenes().AllRoots();
  return path.starts_with('/') ? FindByPath(roots, path.substr(1), Inactive::Skip)
                               : FindAtAnyDepth(roots, path, Inactive::Skip);
}

std::string SceneObject::Path(char separator) const {
  return _parent ? _parent->Path(separator) + separator + _name : _name;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= LayerCount) throw std::out_of_range(fmt::format("There is no layer {}", layer));
  _layer = layer;
}

// A bad layer throws at this object, before any layer in the subtree has changed.
void SceneObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (SceneObject* child : _children) child->SetLayerRecursively(layer);
}

// Under an inactive parent only the object's own flag changes; no component is affected until the
// parent becomes active.
void SceneObject::SetActive(bool active) {
  if (_activeSelf == active || _dying) return;
  _activeSelf = active;
  RefreshActivity();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActivity() {
  // Every flag is settled before the first hook runs, so that a hook finds the whole tree in its new state.
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->Reconcile();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !_assembling && !_dying && (!_parent || _parent->_activeInHierarchy);
  // An unchanged object ends the walk, because its children depend only on its flag and their own.
  // A child switched off by itself thus stays off, with its subtree, when its parent comes on.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  // Children come first, so that a screen's Awake and OnEnable find its widgets ready.
  if (!active) affected.insert(affected.end(), _components.begin(), _components.end());
  for (SceneObject* child : _children) child->PropagateActivity(affected);
  if (active) affected.insert(affected.end(), _components.begin(), _components.end());
}

// Only queues the object for DestroyPending, so it can still be used for the rest of the caller's
// work. Queuing it twice does no harm.
void SceneObject::Destroy() {
  if (!_dying) Scenes().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
  if (_dying) return;
  std::vector<SceneObject*> doomed;
  CollectSubtree(doomed);
  // The whole subtree is marked before the first hook, so a hook that destroys or reparents one of
  // these objects has no effect. RefreshActivity then finds them all inactive.
  for (SceneObject* object : doomed) object->_dying = true;
  RefreshActivity();
  for (SceneObject* object : doomed) {
    // Iterates over a copy, as a hook may remove components from the list.
    for (Component* component : std::vector(object->_components)) component->RunLastHooks();
  }
  // A hook may have destroyed something above, and this object with it.
  if (!IsAlive()) return;
  // Read now because Unlink clears it, and the notice goes out after this object may have been
  // freed.
  SceneObject* parent = _parent;
  Unlink();
  Dismantle();
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// Runs no last hooks and leaves the list that holds this object alone, so the caller has to see to
// both first. Children need no Unlink, as their parent's list has just been emptied.
void SceneObject::Dismantle() {
  _dying = true;
  _parent = nullptr;
  _origin.reset();
  for (SceneObject* child : std::exchange(_children, {})) child->Dismantle();
  for (Component* component : std::exchange(_components, {})) {
    if (component != _transform) corvane::detail::Discard(component);
  }
  _transform->Retire();
  corvane::detail::Discard(this);
}

// Destroy only queues, so the list does not change while it is walked.
void SceneObject::DestroyChildren() {
  for (SceneObject* child : _children) child->Destroy();
}

// Once it is a root, the object moves to the persistent scene, which UnloadAll does not touch.
// Hooks run by SetParent may have destroyed it, hence the check between.
void SceneObject::KeepAcrossScenes() {
  SetParent({}, Keep::World);
  if (_dying) return;
  Unlink();
  Link(nullptr, &Scenes().Persistent());
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects) {
  objects.push_back(this);
  for (SceneObject* child : _children) child->CollectSubtree(objects);
}

Ref<Scene> SceneObject::GetScene() const {
  return _parent ? _parent->GetScene() : _scene;
}

SceneObject& SceneObject::Root() {
  return _parent ? _parent->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetParent(Parent parent, Keep keep) {
  SceneObject* const target = parent.Get();
  SceneObject* const former = _parent;
  if (target == former || _dying) return;
  // IsWithin counts an object as within itself, so this also refuses making it its own parent.
  if (target && target->IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be its own ancestor", Path()));
  // What is moved under a destroyed object shares its fate: a card that returns to a pool which has just gone.
  if (target && target->_dying) return DestroyNow();

  // The world pose is read before the links change, since afterwards it would be worked out from
  // the new parent.
  const glm::vec3 position = _transform->Position();
  const glm::quat rotation = _transform->Rotation();
  const glm::vec3 scale = _transform->LossyScale();
  // Only a root stores its scene. It is fetched before Unlink so that a child detached to the top
  // stays in the scene it was in.
  Scene* scene = Root()._scene;
  Unlink();
  Link(target, scene);
  _transform->InvalidateWorld();
  RefreshActivity();

  std::vector<SceneObject*> moved;
  CollectSubtree(moved);
  for (SceneObject* object : moved) object->Notify(&Component::OnParentChanged);
  if (keep == Keep::World) {
    const glm::vec3 outer = target ? target->_transform->LossyScale() : glm::vec3(1);
    _transform->SetPosition(position);
    _transform->SetRotation(rotation);
    // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. If the parent is
    // flat on some axis, there is nothing to divide by and the local scale stays as it was.
    if (outer.x != 0 && outer.y != 0 && outer.z != 0) _transform->SetLocalScale(scale / outer);
  }
  if (former) former->Notify(&Component::OnChildrenChanged);
  if (target) target->Notify(&Component::OnChildrenChanged);
}

// Valid only while the object is linked; after Unlink both pointers are null.
std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent ? _parent->_children : _scene->_roots;
}

// Appends as the last sibling. An object that is already linked must be unlinked first, or it
// would stand in two lists.
void SceneObject::Link(SceneObject* parent, Scene* scene) {
  _parent = parent;
  _scene = parent ? nullptr : scene;
  Siblings().push_back(this);
}

void SceneObject::Unlink() {
  std::erase(Siblings(), this);
  _parent = nullptr;
  _scene = nullptr;
}

// Goes by index and reads the size anew, since a hook may attach a component and make the vector
// reallocate. Components that have not woken are passed over.
void SceneObject::Notify(void (Component::*hook)()) {
  for (size_t i = 0; i < _components.size() && !_dying; ++i) {
    if (_components[i]->_awake) _components[i]->Call(hook);
  }
}

std::vector<Ref<SceneObject>> SceneObject::ChildList() const {
  return {_children.begin(), _children.end()};
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *_children[index];
}

int SceneObject::SiblingIndex() const {
  if (!IsAlive()) return 0;
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (_dying) return;
  std::vector<SceneObject*>& siblings = Siblings();
  // The upper bound is the size before removal less one, which is the end of the list after it.
  // Moving A to 2 in A, B, C leaves B, C, then inserts at 2 for B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
  SetSiblingIndex(std::numeric_limits<int>::max());
}

// Starts at the children and includes inactive ones, unlike FindAnywhere.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  return FindByPath(_children, path, Inactive::Include);
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  return FindAtAnyDepth(_children, name, Inactive::Include);
}

Component& SceneObject::Attach(Owned<Component> owned) {
  // Thrown before Release, so `owned` still frees the component. From Release on, the object's
  // list is what holds it.
  if (_dying) corvane::detail::ThrowMissing("SceneObject");
  Component& component = *owned.Release();
  component._node = this;
  // typeid on the reference gives the component's actual class, not Component.
  component._type = ComponentType::Find(typeid(component));
  if (auto* transform = dynamic_cast<Transform*>(&component)) {
    ReplaceTransform(*transform);
  } else {
    // A coroutine may keep a destroyed component's memory, and Node() has to stay valid as long.
    GetLife().Pin();
    component._pinsNode = true;
    _components.push_back(&component);
  }
  // Comes last because it may run the component's first hooks, which need its node, type and place
  // in the list.
  component.Reconcile();
  return component;
}

void SceneObject::ReplaceTransform(Transform& replacement) {
  Transform& former = *_transform;
  former.InvalidateWorld();
  former.RunLastHooks();
  _components.front() = _transform = &replacement;
  replacement.SetLocalRotation(former.LocalRotation());
  replacement.SetLocalScale(former.LocalScale());
  if (former.LocalPosition() != glm::vec3(0)) replacement.SetLocalPosition(former.LocalPosition());
  // Discarded only after its rotation, scale and position have been read for the replacement.
  corvane::detail::Discard(&former);
}

void SceneObject::Remove(Component& component) {
  if (&component == _transform) throw std::logic_error(fmt::format("{} cannot be without a transform", Path()));
  component.RunLastHooks();
  // A last hook may already have removed the component; testing the erase keeps it from being
  // discarded twice.
  if (std::erase(_components, &component)) corvane::detail::Discard(&component);
}

bool SceneObject::SendMessage(std::string_view operation) {
  return Send(*this, operation, nullptr);
}

bool SceneObject::SendMessage(std::string_view operation, float argument) {
  return Send(*this, operation, argument);
}

// Every ancestor gets the message even after one has received it, as |= does not stop early the
// way || would.
bool SceneObject::SendMessageUpwards(std::string_view operation) {
  bool received = false;
  for (const SceneObject* object = this; object; object = object->_parent)
    received |= Send(*object, operation, nullptr);
  return received;
}

}  // namespace corvane::engine
