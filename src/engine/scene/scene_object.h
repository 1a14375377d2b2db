#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/object.h"
#include "core/owned.h"
#include "core/ref.h"

namespace corvane::engine {

class Assembly;
class Component;
class Scene;
class SceneObject;
class Transform;

/// Whether a search enters inactive objects.
enum class Inactive { Skip, Include };
/// Which pose stays as it was when an object gets a new parent.
enum class Keep { Local, World };

/// A list of component classes, for Component::Requires.
template <class... Types>
struct Components {};

/// Where an object goes: under an object, under a component's object, or (empty) among the active scene's roots.
class Parent {
 public:
  Parent() = default;
  Parent(std::nullptr_t) {}
  Parent(SceneObject& object) : _object(&object) {}
  Parent(const Component& component);
  template <class T>
  Parent(T* target) : Parent(target ? Parent(*target) : Parent()) {}
  template <class T>
  Parent(const Ref<T>& target) : Parent(target ? Parent(*target) : Parent()) {}

  SceneObject* Get() const { return _object; }

 private:
  SceneObject* _object = nullptr;
};

/// A node of a scene: a name, a transform, components and children. Its parent owns it, or its scene if it is a root;
/// everything else holds a Ref. Most come from templates (engine/scene/template.h).
class SceneObject final : public Object {
 public:
  static SceneObject& Create(std::string name, Parent parent = {});
  /// The first active object of that name or "/" path in any loaded scene.
  static Ref<SceneObject> FindAnywhere(std::string_view path);

  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down.
  std::string Path(char separator = '/') const;
  /// 0 to 31, for camera masks and ray casts.
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  /// At the end of the frame. Until then the object works as before.
  void Destroy();
  /// Runs OnDisable and OnDestroy and leaves the tree now. The memory stays until the frame ends.
  void DestroyNow();
  void DestroyChildren();
  /// Makes this object a root that no scene load or unload takes away.
  void KeepAcrossScenes();

  Transform& GetTransform() const { return *_transform; }
  Ref<Scene> GetScene() const;

  /// Null for a root. Like the spans below, for use at once: keep a Ref.
  SceneObject* GetParent() const { return _parent; }
  SceneObject& Root();
  /// Throws when `parent` lies within this object.
  void SetParent(Parent parent, Keep keep = Keep::Local);
  /// True for `ancestor` itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  /// Valid until the children change; use ChildList in a loop that may run other code.
  std::span<SceneObject* const> Children() const { return _children; }
  std::vector<Ref<SceneObject>> ChildList() const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Throws when there is none.
  SceneObject& Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// A child by name, or a descendant by "/" path; inactive ones too.
  Ref<SceneObject> Find(std::string_view path) const;
  /// The first descendant of that name, depth first; inactive ones too.
  Ref<SceneObject> FindDescendant(std::string_view name) const;

  /// Adds what T requires, then a T, which wakes at once on an active object. Nothing is injected.
  template <class T>
  T& AddComponent() {
    AddRequired(typename T::Requires{});
    return static_cast<T&>(Attach(MakeOwned<T>()));
  }
  template <class T>
  T& GetOrAddComponent() {
    T* existing = TryGet<T>();
    return existing ? *existing : AddComponent<T>();
  }
  /// Takes over a component made elsewhere.
  Component& Attach(Owned<Component> component);

  /// The transform first, then in the order of adding.
  std::span<Component* const> AllComponents() const { return _components; }

  /// The first component that is a T, which may be any interface; null when there is none. For use at once.
  template <class T>
  T* TryGet() const {
    for (Dependent<T>* component : _components) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetComponent() const {
    return TryGet<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    AppendComponents(found);
    return found;
  }
  /// Searches this object, then its descendants depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* own = TryGet<T>()) return own;
    for (const SceneObject* child : _children) {
      if (inactive == Inactive::Skip && !child->_activeSelf) continue;
      if (Ref<T> found = child->GetComponentInChildren<T>(inactive)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    AppendComponentsInChildren(found, inactive);
    return found;
  }
  /// Searches this object, then upwards.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
      if (T* match = object->TryGet<T>()) return match;
    }
    return {};
  }

  /// Calls the operation of that name on every component here that has one; says whether any had.
  bool SendMessage(std::string_view operation);
  bool SendMessage(std::string_view operation, float argument);
  /// The same here and on every object above.
  bool SendMessageUpwards(std::string_view operation);

 private:
  friend class Component;
  friend class Scene;
  friend class SceneManager;
  friend class Assembly;

  // Defers the need for Component's definition until a search is instantiated.
  template <class T>
  using Dependent = std::conditional_t<sizeof(T*) != 0, Component, T>;

  explicit SceneObject(std::string name);

  template <class... Types>
  void AddRequired(Components<Types...>) {
    (GetOrAddComponent<Types>(), ...);
  }
  template <class T>
  void AppendComponents(std::vector<Ref<T>>& found) const {
    for (Dependent<T>* component : _components) {
      if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
    }
  }
  template <class T>
  void AppendComponentsInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
    AppendComponents(found);
    for (const SceneObject* child : _children) {
      if (inactive == Inactive::Include || child->_activeSelf) child->AppendComponentsInChildren(found, inactive);
    }
  }

  std::vector<SceneObject*>& Siblings() const;
  void Link(SceneObject* parent, Scene* scene);
  void Unlink();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  void CollectSubtree(std::vector<SceneObject*>& objects);
  void Notify(void (Component::*hook)());
  void ReplaceTransform(Transform& replacement);
  void Dismantle();
  void Remove(Component& component);

  std::string _name;
  SceneObject* _parent = nullptr;
  Scene* _scene = nullptr;  // Set on roots only.
  Transform* _transform = nullptr;
  // The tree owns its objects through these two lists, and hands them to Discard when they are destroyed.
  std::vector<SceneObject*> _children;
  std::vector<Component*> _components;
  // The making of a template that this object came from, for Clone.
  std::shared_ptr<const Assembly> _origin;
  int _originNode = 0;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _assembling = false;
  bool _dying = false;
};

}  // namespace corvane::engine
