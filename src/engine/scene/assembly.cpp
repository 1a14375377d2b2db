/*
 * Turns a blueprint, a flat list of nodes in which parents come before their children, into scene
 * objects. Build makes the objects and components of the chosen part first and sets their fields
 * afterwards, so that a field can name an object further down the list. The objects share the
 * Assembly as their _origin; it maps nodes to objects, and BuildCopy goes back to it to make a
 * part again. The roots stay marked as assembling until Wake clears the mark and refreshes their
 * activity.
 */
#include "engine/scene/assembly.h"

#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"

namespace corvane::engine {
namespace {

constexpr int None = Blueprint::None;

/// The component as the table that has `entry` expects it: its own class's, or Component's.
void* SelfFor(Component& component, bool isCommon) {
  // The cast to void* gives the address of the complete object, which can differ from that of its
  // Component base.
  return isCommon ? &component : dynamic_cast<void*>(&component);
}

OperationCall OperationOn(const SceneObject& object, std::string_view name) {
  // The transform last: an operation that every component has is meant for the first that was written.
  const auto components = object.AllComponents();
  // Three components are tried in the order 1, 2, 0. An operation of Component is found on the
  // first one tried, so a later component's own operation of the same name is not reached.
  for (size_t i = 1; i <= components.size(); ++i) {
    Component& component = *components[i % components.size()];
    const Operation* own = component.Type() ? component.Type()->Table().FindOperation(name) : nullptr;
    const Operation* operation = own ? own : TableOf<Component>().FindOperation(name);
    if (operation) return {component, operation, SelfFor(component, !own)};
  }
  return {};
}

}  // namespace

/// Resolves the ids and operations in one value.
class Assembly::Wiring final : public MarkupContext {
 public:
  Wiring(const Assembly& assembly, int node, int scope) : _assembly(assembly), _node(node), _scope(scope) {}

  SceneObject& ObjectById(std::string_view id) override {
    // An id is first looked up as a node, then as that node's object; both failures give the same
    // message.
    const int node = _assembly._blueprint->FindId(id, _node, _scope);
    SceneObject* object = node == None ? nullptr : _assembly.ObjectAt(node);
    if (!object) Fail(fmt::format("there is no id '{}'", id));
    return *object;
  }

  // In "door.Open(3)" the path is "door.Open", the id "door", the name "Open" and the argument
  // "3". Without a dot, the search starts at the node being set.
  OperationCall FindOperation(std::string_view text) override {
    const size_t open = text.find('(');
    if (open != text.npos && !text.ends_with(')')) Fail(fmt::format("'{}' lacks its closing bracket", text));
    const std::string_view path = text.substr(0, open);
    // Searched in the path alone, so that the dot of an argument such as 0.5 does not count.
    // Without a dot, npos + 1 wraps to 0 and the name is the whole path.
    const size_t dot = path.rfind('.');
    const std::string_view name = path.substr(dot + 1);

    OperationCall call = dot == path.npos ? Nearest(name) : OperationOn(ObjectById(path.substr(0, dot)), name);
    if (!call) Fail(fmt::format("no component has the operation '{}'", path));
    // Empty brackets are the same as none.
    if (open != text.npos && text.size() > open + 2) {
      if (!call.Called->TakesArgument()) Fail(fmt::format("'{}' takes no argument", name));
      call.Argument = text.substr(open + 1, text.size() - open - 2);
      // A plain context, so that checking the argument does not reach this assembly's objects.
      MarkupContext withoutObjects;
      call.Called->CheckArgument(call.Argument, withoutObjects);
    }
    return call;
  }

 private:
  // Climbs from the node to the top of the blueprint, passing over nodes without an object. In a
  // copy, the nodes above the copied part lead to the objects that ObjectAt finds through _base.
  OperationCall Nearest(std::string_view name) const {
    for (int node = _node; node != None; node = _assembly._blueprint->Nodes[node].Parent) {
      SceneObject* object = _assembly.ObjectAt(node);
      if (!object) continue;
      if (OperationCall call = OperationOn(*object, name)) return call;
    }
    return {};
  }

  // A reference is enough, as a Wiring lives only while SetFields reads one setting.
  const Assembly& _assembly;
  int _node;
  int _scope;
};

SceneObject& Assembly::BuildTemplate(std::shared_ptr<const Blueprint> blueprint, SceneObject* parent) {
  // Node 0 becomes the single root, so there must be one.
  if (blueprint->Nodes.empty()) throw std::runtime_error("A scene cannot be used as a template");
  Assembly assembly;
  assembly._blueprint = std::move(blueprint);
  return *Build(std::move(assembly), 0, parent, Scenes().Active()).front();
}

std::vector<Ref<SceneObject>> Assembly::BuildScene(std::shared_ptr<const Blueprint> blueprint, Scene& scene) {
  Assembly assembly;
  assembly._blueprint = std::move(blueprint);
  // With None as the top, each node without a parent becomes a root.
  return Build(std::move(assembly), None, nullptr, scene);
}

SceneObject& Assembly::BuildCopy(const SceneObject& original, SceneObject* parent) {
  if (!original._origin)
    throw std::logic_error(fmt::format("{} cannot be cloned: no template made it", original.Path()));
  // The copy makes only the part; what the part's fields name outside it is the original's, as it was made.
  Assembly copy;
  // The copy is made from the blueprint again, so what has changed in the original since it was
  // built is not carried over.
  copy._blueprint = original._origin->_blueprint;
  copy._base = original._origin;
  return *Build(std::move(copy), original._originNode, parent, Scenes().Active()).front();
}

std::vector<Ref<SceneObject>> Assembly::Build(Assembly start, int top, SceneObject* parent, Scene& scene) {
  if (parent && parent->_dying) corvane::detail::ThrowMissing("SceneObject");
  const auto assembly = std::make_shared<Assembly>(std::move(start));
  const Blueprint& blueprint = *assembly->_blueprint;
  assembly->_top = top;

  std::vector<int> built;
  std::vector<Ref<SceneObject>> roots;
  try {
    // What lies under the top follows it in the list, so the search can start there; IsWithin
    // leaves out the rest.
    for (int node = std::max(top, 0); node < std::ssize(blueprint.Nodes); ++node) {
      if (!blueprint.IsWithin(node, top)) continue;
      const int above = blueprint.Nodes[node].Parent;
      auto& object = *new SceneObject(blueprint.Nodes[node].Name);
      object._assembling = node == top || above == None;
      object.Link(object._assembling ? parent : assembly->ObjectAt(above), &scene);
      object._origin = assembly;
      // Listed before MakeObject, which can throw, so that the handler below finds this root too.
      if (object._assembling) roots.emplace_back(object);
      assembly->MakeObject(node, object);
      built.push_back(node);
    }
    assembly->_objects.shrink_to_fit();
    for (const int node : built) assembly->SetFields(node);
  } catch (...) {
    for (const Ref<SceneObject>& root : roots) root->DestroyNow();
    throw;
  }
  return roots;
}

// The list starts at the top node: with the top at 5, node 7 has index 2. Once built, a node of
// this part is not sought in _base even if its object is gone; one outside the part is.
SceneObject* Assembly::ObjectAt(int node) const {
  const int index = node - std::max(_top, 0);
  if (index >= 0 && index < std::ssize(_objects) && _blueprint->IsWithin(node, _top)) return _objects[index].Get();
  return _base ? _base->ObjectAt(node) : nullptr;
}

void Assembly::MakeObject(int node, SceneObject& object) {
  const Blueprint::Node& plan = _blueprint->Nodes[node];
  const auto index = size_t(node - std::max(_top, 0));
  if (index >= _objects.size()) _objects.resize(index + 1);
  _objects[index] = object;
  object._originNode = node;
  object._activeSelf = plan.Active;
  try {
    // Without a layer of its own the object takes its parent's, so it must be linked, and the
    // parent's layer set, before this.
    object.SetLayer(plan.Layer.value_or(object._parent ? object._parent->Layer() : 0));
  } catch (const std::out_of_range& error) {
    throw MarkupError(plan.Where, error.what());
  }
  for (const ComponentType* type : plan.Components) {
    // The others are attached in the plan's order, because SetFields finds a component by its
    // index.
    if (*type->Class != typeid(Transform)) object.Attach(type->Make());
  }
}

void Assembly::SetFields(int node) const {
  // This field is in Component's table, so its Read needs the Component's address and not the
  // complete object's.
  static const Field* const commonField = TableOf<Component>().FindField("enabled");
  for (const Blueprint::Setting& setting : _blueprint->Nodes[node].Settings) {
    Wiring wiring(*this, node, setting.Scope);
    // Looked up for each setting, since a setter runs code of its own, which may destroy the
    // object.
    SceneObject* object = ObjectAt(node);
    if (!object) corvane::detail::ThrowMissing("SceneObject");
    Component& component = *object->_components[setting.Component];
    try {
      setting.Target->Read(SelfFor(component, setting.Target == commonField), setting.Value, wiring);
    } catch (const std::exception& error) {
      throw MarkupError(setting.Where, error.what());
    }
  }
}

void Assembly::InjectAll(std::span<const Ref<SceneObject>> roots, Container& container) {
  // Listed first: a Construct may make further objects here, which are injected as they are made.
  std::vector<Ref<Component>> components;
  for (const Ref<SceneObject>& root : roots) {
    if (root) root->AppendComponentsInChildren(components, Inactive::Include);
  }
  for (const Ref<Component>& component : components) {
    // Checked again, as an earlier injection may have destroyed the component.
    if (component && component->Type()) component->Type()->Inject(*component, container);
  }
}

void Assembly::Wake(std::span<const Ref<SceneObject>> roots) {
  for (const Ref<SceneObject>& root : roots) {
    SceneObject* object = root.Get();
    if (!object) continue;
    // Cleared before the refresh, and the parent hears of its new child only after it.
    object->_assembling = false;
    object->RefreshActivity();
    if (object->_parent) object->_parent->Notify(&Component::OnChildrenChanged);
  }
}

}  // namespace corvane::engine
