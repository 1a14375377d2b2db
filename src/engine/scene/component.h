#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/object.h"
#include "core/ref.h"
#include "core/routine.h"
#include "engine/scene/scene_object.h"

namespace corvane::engine {

struct ComponentType;

/// The members that a component has filled from its container, in this order, before its Construct is called; each
/// of a kind that core/dependency.h lists. `Services` names them after their declarations, so it stands last.
template <auto... Members>
struct Injected {};

/// Behaviour attached to a SceneObject, which owns it. A subclass is default-constructible and does its work in hooks:
///
///   class Toaster : public Component {
///    public:
///     using Requires = Components<CanvasGroup>;          // optional: added first where missing
///     static void Describe(Fields<Toaster>& f);          // optional: the fields and operations for templates
///     void Construct(SignalBus& bus);                    // optional: injected before Awake
///    private:
///     void Awake() override;
///     Ref<IAudioController> _audio;
///     Lazy<IShop> _shop;
///    public:
///     using Services = Injected<&Toaster::_audio, &Toaster::_shop>;  // optional: filled before Construct
///   };
///   CORVANE_COMPONENT(Toaster);                          // in the .cpp, from engine/scene/component_type.h
///
/// An exception that leaves a hook is logged, and the frame goes on.
class Component : public Object {
 public:
  using Requires = Components<>;
  /// Components that a template adds beside this one by setting a field of theirs, as `term` does on a Label.
  using Companions = Components<>;

  ~Component() override;

  /// What every component has: the field "enabled", the operations SetEnabled and SetActive.
  static void Describe(Fields<Component>& f);

  /// The object that carries this component. Not yet known in the constructor; once destroyed, it ignores changes.
  SceneObject& Node() const { return *_node; }
  Transform& GetTransform() const { return _node->GetTransform(); }
  const std::string& Name() const { return _node->Name(); }
  /// Activates or deactivates the whole object.
  void SetActive(bool active) const { _node->SetActive(active); }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _running; }

  template <class T>
  Ref<T> GetComponent() const {
    return _node->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return _node->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return _node->GetComponentsInChildren<T>(inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return _node->GetComponentInParent<T>();
  }

  /// Removes this component alone, at the end of the frame or at once. Node().Destroy() removes the object.
  void DestroyComponent();
  void DestroyComponentNow();

  /// Runs the first step at once. The routine ends when the object is deactivated or the component destroyed; on an
  /// inactive object it never starts.
  RoutineHandle StartRoutine(Routine routine, Segment segment = Segment::Update);
  void StopAllRoutines() { _routines.StopAll(); }

  /// What was registered for the class; null for one that is only ever added from code.
  const ComponentType* Type() const { return _type; }

 protected:
  /// Once, when the object is first active in the hierarchy, whether or not the component is enabled. Fields are set
  /// and Construct has run for the whole template.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first Update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only after Awake. The objects being destroyed together all still read alive.
  virtual void OnDestroy() {}

  // These reach awake components only, enabled or not.
  /// The object, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  /// A direct child was added, removed, moved among its siblings, activated or deactivated.
  virtual void OnChildrenChanged() {}

 private:
  friend class SceneObject;
  friend class Assembly;
  friend class UpdateLists;

  // Override these as any other hook. The defaults take the component off the frame's list for good, so only an
  // override costs anything; they are private so that no override calls them.
  virtual void FixedUpdate() { _idleSteps |= FixedStep; }
  virtual void Update() { _idleSteps |= UpdateStep; }
  virtual void LateUpdate() { _idleSteps |= LateStep; }

  enum Step : std::uint8_t { StartStep = 1, FixedStep = 2, UpdateStep = 4, LateStep = 8 };

  /// Calls Awake, OnEnable or OnDisable, as far as the state of the object and the component asks for them.
  void Reconcile();
  void RunLastHooks();
  void Call(void (Component::*hook)());

  SceneObject* _node = nullptr;
  const ComponentType* _type = nullptr;
  RoutineGroup _routines;
  std::uint8_t _idleSteps = 0;
  std::uint8_t _listedSteps = 0;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _dying = false;
  bool _pinsNode = false;
};

}  // namespace corvane::engine
