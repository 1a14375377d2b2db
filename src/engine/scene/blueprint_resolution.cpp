/*
 * Turns each node's written components and values into final component lists and settings bound to
 * fields. NodeResolver first fixes the components, with the transform at index 0, and then applies
 * theme defaults, written values and wiring by name, in that order. Nodes are handled by rising
 * index, because a node may inherit the transform kind of its parent. Settings refer to components
 * by index, so the list must not change once the first value is applied.
 */
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/blueprint_draft.h"
#include "engine/scene/component_type.h"
#include "engine/scene/theme.h"

namespace corvane::engine {
namespace {

constexpr int None = Blueprint::None;

const ComponentType& PlainTransform() {
  return *ComponentType::Find(typeid(Transform));
}

bool IsTransform(const ComponentType& type) {
  return type.IsA(PlainTransform());
}

/// Completes one node of the tree, whose parent is complete.
class NodeResolver {
 public:
  NodeResolver(BlueprintDraft& draft, int index, const Theme& theme)
      : _tree(draft.Tree), _written(draft.Nodes[index]), _node(draft.Tree.Nodes[index]), _index(index), _theme(theme) {}

  void Run() {
    // Holds index 0 for the transform. It may stay null until ImpliedTransform fills it, so code
    // that runs before then checks for null.
    _node.Components = {nullptr};
    for (const ComponentType* type : _written.Components) Add(*type);
    // Companions wait until the written components are in, so that one which is also written keeps
    // its place.
    for (const ComponentType* type : _written.Components) AddCompanions(*type);
    if (!_node.Components.front()) _node.Components.front() = &ImpliedTransform();

    for (int component = 0; component < ComponentCount(); ++component) ApplyDefaults(component);
    // Moves the values out of the draft, so the steps that read the written assignments have to
    // come before this.
    for (BlueprintDraft::Assignment& assignment : _written.Assignments) Apply(std::move(assignment));
    for (int component = 0; component < ComponentCount(); ++component) WireAndCheck(component);
  }

 private:
  int ComponentCount() const { return static_cast<int>(_node.Components.size()); }

  // Matches derived kinds too, so a value written for a base type reaches the derived component
  // that took its place.
  int IndexOf(const ComponentType& type) const {
    const auto found =
        std::ranges::find_if(_node.Components, [&](const ComponentType* known) { return known && known->IsA(type); });
    return found == _node.Components.end() ? None : static_cast<int>(found - _node.Components.begin());
  }

  void Add(const ComponentType& type) {
    if (IndexOf(type) != None) return;
    for (const std::type_info* requirement : type.Required) {
      const ComponentType* required = ComponentType::Find(*requirement);
      if (!required)
        throw MarkupError(_node.Where, fmt::format("{} requires a component that is not registered", type.Name));
      // A type that is itself of the required kind meets its own requirement; without this check,
      // Add would find the same written type again and recurse without end.
      if (type.IsA(*required)) continue;
      const auto written =
          std::ranges::find_if(_written.Components, [&](const ComponentType* known) { return known->IsA(*required); });
      // Prefers a kind that the node writes anywhere. If A requires Base and Derived is written
      // after A, Derived is added now, ahead of A, and the later Add for it does nothing.
      Add(written == _written.Components.end() ? *required : **written);
    }
    // Reached for an abstract requirement when the node writes no concrete kind of it.
    if (!type.Make) throw MarkupError(_node.Where, fmt::format("a kind of {} is required here", type.Name));
    (IsTransform(type) ? _node.Components.front() : _node.Components.emplace_back()) = &type;
  }

  void AddCompanions(const ComponentType& type) {
    for (const std::type_info* companionClass : type.Companions) {
      const ComponentType& companion = *ComponentType::Find(*companionClass);
      // Only the field's name is compared, so a companion is added when some written value could
      // belong to it. Theme defaults do not bring one in.
      const auto setsIt = [&](const auto& assignment) { return companion.Table().FindField(assignment.Field); };
      if (std::ranges::any_of(_written.Assignments, setsIt)) Add(companion);
    }
  }

  /// The parent's kind of transform, or else the kind that has a field which nothing else here has.
  const ComponentType& ImpliedTransform() const {
    const ComponentType& inherited =
        _node.Parent == None ? PlainTransform() : *_tree.Nodes[_node.Parent].Components.front();
    for (const BlueprintDraft::Assignment& assignment : _written.Assignments) {
      const auto hasField = [&](const ComponentType* type) {
        return type && type->Table().FindField(assignment.Field);
      };
      // A field that the inherited transform or another component can take says nothing about the
      // transform. The first remaining field that some kind of transform has decides.
      if (hasField(&inherited) || std::ranges::any_of(_node.Components, hasField)) continue;
      for (const ComponentType* type : ComponentType::All()) {
        if (hasField(type) && IsTransform(*type)) return *type;
      }
    }
    return inherited;
  }

  void ApplyDefaults(int component) {
    std::vector<const ComponentType*> styled;
    for (const ComponentType* type : ComponentType::All()) {
      // The kinds that the component is come first: asking the theme by name for every kind costs a start-up dearly.
      if (_node.Components[component]->IsA(*type) && _theme.FindDefaults(type->Name)) {
        // Inserts each kind before the first one derived from it, so base defaults are applied
        // first and derived ones win. If B derives from A and C from B, the order B, C, A becomes
        // A, B, C.
        styled.insert(std::ranges::find_if(styled, [&](const ComponentType* other) { return other->IsA(*type); }),
                      type);
      }
    }
    for (const ComponentType* type : styled) {
      const Markup defaults = Substitute(*_theme.FindDefaults(type->Name), {}, _theme);
      const auto apply = [&](const std::string& field, Json value, const SourceLine& where) {
        const bool isOwn = type->Table().FindField(field) != nullptr;
        // A default for a field that the type lacks is applied as a bare name, so another
        // component of the node may take it.
        Apply({isOwn ? type : nullptr, field, std::move(value), _node.Scopes.back(), where});
      };
      for (const auto& [field, text, where] : defaults.Attributes) apply(field, boost::json::string(text), where);
      for (const Markup& field : defaults.Children) apply(field.Name, field.ToValue(), field.Where);
    }
  }

  /// The components that a bare field name may mean: those written, in order, then the required, then the transform.
  std::vector<int> Candidates(const ComponentType* named) const {
    if (named) return {IndexOf(*named)};
    std::vector<int> order;
    order.reserve(ComponentCount());
    for (const ComponentType* type : _written.Components) order.push_back(IndexOf(*type));
    for (int component = ComponentCount() - 1; component >= 0; --component) {
      if (std::ranges::count(order, component) == 0) order.push_back(component);
    }
    return order;
  }

  void Apply(BlueprintDraft::Assignment assignment) {
    std::vector<std::string_view> searched;
    for (const int component : Candidates(assignment.Component)) {
      const Field* field = _node.Components[component]->Table().FindField(assignment.Field);
      // Falls back to the base class's field, so a bare "enabled" is not passed over for lack of
      // an entry in the component's own table.
      if (!field && assignment.Field == "enabled") field = TableOf<Component>().FindField("enabled");
      if (field) {
        // Keeps one setting for each field of a component, the latest, which is how written values
        // override defaults.
        std::erase_if(_node.Settings,
                      [&](const auto& earlier) { return earlier.Component == component && earlier.Target == field; });
        _node.Settings.push_back({component, field, std::move(assignment.Value), assignment.Scope, assignment.Where});
        return;
      }
      searched.push_back(_node.Components[component]->Name);
    }
    throw MarkupError(assignment.Where,
                      fmt::format("there is no field '{}' in {}", assignment.Field, fmt::join(searched, ", ")));
  }

  // Runs after all values are applied, so wiring cannot displace one. A required field may thus be
  // met by a value, a default or a matching id.
  void WireAndCheck(int component) {
    const ComponentType& type = *_node.Components[component];
    for (const Field& field : type.Table().AllFields()) {
      const auto setsIt = [&](const auto& setting) {
        return setting.Component == component && setting.Target == &field;
      };
      if (std::ranges::any_of(_node.Settings, setsIt) || WireByName(component, field) || !field.IsRequired) continue;
      throw MarkupError(_node.Where, fmt::format("{} needs '{}'", type.Name, field.Name));
    }
  }

  /// An unset Ref takes the object at or below this one whose id is the field's name.
  bool WireByName(int component, const Field& field) {
    if (!field.Type || !detail::IsReferenceType(*field.Type)) return false;
    for (const int scope : _node.Scopes) {
      const auto& ids = _tree.Scopes[scope].Ids;
      const auto found = ids.find(field.Name);
      // The id may exist elsewhere in the scope, for instance on a sibling; such a match is passed
      // over and the next scope is tried.
      if (found == ids.end() || !_tree.IsWithin(found->second, _index)) continue;
      // Stores the id and the scope it was found in, not an object, since each copy of the
      // blueprint has its own objects.
      _node.Settings.push_back(
          {component, &field, boost::json::string(field.Name), scope, _tree.Nodes[found->second].Where});
      return true;
    }
    return false;
  }

  // Includes the node being completed, which _node refers to for writing, and its ancestors, which
  // are already complete.
  const Blueprint& _tree;
  BlueprintDraft::Written& _written;
  Blueprint::Node& _node;
  int _index;
  const Theme& _theme;
};

}  // namespace

Blueprint ResolveDraft(BlueprintDraft draft, const Theme& theme) {
  for (int node = 0; node < std::ssize(draft.Nodes); ++node) NodeResolver(draft, node, theme).Run();
  // A blueprint lives as long as the game, and its nodes grew a setting at a time.
  for (Blueprint::Node& node : draft.Tree.Nodes) node.Settings.shrink_to_fit();
  draft.Tree.Nodes.shrink_to_fit();
  // Only the tree survives; the written components and assignments are dropped with the draft.
  return std::move(draft.Tree);
}

}  // namespace corvane::engine
