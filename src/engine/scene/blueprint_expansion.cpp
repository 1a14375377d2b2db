/*
 * Turns markup into a draft: a flat list of nodes with scopes of ids, and for each node the
 * components and values as written. Describe is the recursive centre. It expands what an element's
 * name stands for onto a node, then ApplyBody adds the element's own attributes and children,
 * which may add further nodes. Values are appended in order of precedence, weakest first, because
 * the resolution pass lets a later value replace an earlier one. Any error throws and the whole
 * draft is dropped.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/scene/blueprint_draft.h"
#include "engine/scene/component_type.h"
#include "engine/scene/settings.h"
#include "engine/scene/theme.h"

namespace corvane::engine {
namespace {

constexpr int None = Blueprint::None;
// Includes, widgets and styles count together towards this depth; the 25th open at once throws.
constexpr int MaxNesting = 24;

// Case tells the two kinds of name apart: components and widgets start with a capital, fields and
// ids do not. The cast is needed because isupper is undefined for negative char values.
bool IsCapitalised(std::string_view name) {
  return !name.empty() && std::isupper(static_cast<unsigned char>(name.front()));
}

// A dot makes even a capitalised element a field, so "Label.color" sets a value where "Label"
// would add a child object.
bool IsFieldElement(const Markup& element) {
  return !IsCapitalised(element.Name) || element.Name.contains('.');
}

/// Reads params="term; icon=star".
Parameters DeclaredParameters(const Markup& root, const Theme& theme) {
  Parameters parameters;
  const MarkupAttribute* declaration = root.Find("params");
  if (!declaration) return parameters;
  const std::string text = Substitute({.Text = declaration->Value, .Where = declaration->Where}, {}, theme).Text;
  for (const std::string_view entry : Tokenize(text, ";")) {
    const size_t sign = entry.find('=');
    // An entry without "=" is declared with an empty value: "term; icon=star" gives term no text
    // and icon "star".
    auto& value = parameters[std::string(entry.substr(0, sign))];
    if (sign != entry.npos) value = entry.substr(sign + 1);
  }
  return parameters;
}

// Serves a single Run, which moves the draft out. A throw may leave _nesting and _openWidgets
// raised, but the expander is then discarded.
class Expander {
 public:
  explicit Expander(const Theme& theme) : _theme(theme) {}

  BlueprintDraft Run(const Markup& file) {
    // No element uses the top file, so its parameters keep their declared defaults.
    const Markup root = Substitute(file, DeclaredParameters(file, _theme), _theme);
    const int scope = AddScope(None);
    if (root.Name == "Scene") {
      for (const Markup& child : root.Children) AddNode(child, None, scope);
    } else {
      AddNode(root, None, scope);
      // Replaces the name that AddNode chose, even one taken from an id: a file "ui/blocker.xml"
      // gives "blocker".
      if (!root.Find("name")) Node(0).Name = std::filesystem::path(*root.Where.File).stem();
    }
    return std::move(_draft);
  }

 private:
  // The reference points into a vector that AddNode grows, so code that adds nodes passes indices
  // along instead of keeping it.
  Blueprint::Node& Node(int node) { return _draft.Tree.Nodes[node]; }

  int AddScope(int outer) {
    _draft.Tree.Scopes.push_back({outer});
    return static_cast<int>(_draft.Tree.Scopes.size()) - 1;
  }

  void AddNode(const Markup& element, int parent, int scope) {
    // Both node lists grow together, so one index serves both. The parent already exists and so
    // has the lower index, which resolution depends on.
    const int node = static_cast<int>(_draft.Nodes.size());
    _draft.Nodes.emplace_back();
    _draft.Tree.Nodes.push_back({.Name = element.Name, .Parent = parent, .Where = element.Where});
    Describe(element, node, scope);
  }

  /// Applies an element to a node: first what its name stands for, then its own attributes and children.
  void Describe(const Markup& element, int node, int scope) {
    // The first scope pushed is the one that the node was written in; AddId compares against it.
    Node(node).Scopes.push_back(scope);
    Parameters consumed;
    if (element.Name == "Include") {
      const std::string& name = element.Require("template");
      if (!Resources::Find(fmt::format("templates/{}.xml", name)))
        throw MarkupError(element.Where, fmt::format("there is no template '{}'", name));
      // Set before the expansion, so that a name given in the template or on this element replaces
      // it.
      Node(node).Name = std::filesystem::path(name).filename();
      consumed = Include(*_included.emplace_back(Resources::LoadMarkup("templates/" + name)), element, node, scope);
      // Marks the attribute as used; otherwise ApplyBody would take it for a component's field.
      consumed["template"];
    } else if (const Markup* widget = FindWidget(element.Name)) {
      // While a widget Button is being expanded, a Button inside its definition adds the component
      // instead of expanding again.
      _openWidgets.push_back(element.Name);
      consumed = Include(*widget, element, node, scope);
      _openWidgets.pop_back();
    } else if (element.Name != "Object") {
      AddComponent(node, element.Name, element.Where);
    }
    ApplyBody(element, consumed, node, scope);
  }

  /// Within its own definition a widget's name means the component, so a widget may stand in for one.
  const Markup* FindWidget(const std::string& name) const {
    return std::ranges::count(_openWidgets, name) ? nullptr : _theme.FindWidget(name);
  }

  // Returns the declared parameters, which ApplyBody then skips. With params="term; icon=star" and
  // a use that has term="Gold" and width="40", term becomes "Gold", icon stays "star", and width
  // is left to be set on the node.
  Parameters Include(const Markup& definition, const Markup& use, int node, int outer) {
    Parameters parameters = DeclaredParameters(definition, _theme);
    for (auto& [name, value] : parameters) {
      if (const MarkupAttribute* given = use.Find(name)) value = given->Value;
    }
    Enter(use.Where);
    // The definition gets a fresh scope for each use, so two uses of one template may hold the
    // same ids.
    Describe(Substitute(definition, parameters, _theme), node, AddScope(outer));
    --_nesting;
    return parameters;
  }

  void Enter(const SourceLine& where) {
    if (++_nesting > MaxNesting) throw MarkupError(where, "a template or style includes itself");
  }

  void ApplyBody(const Markup& element, const Parameters& consumed, int node, int scope) {
    // A slot declared by an included definition is known by now, since Describe expands the
    // definition before it applies the body.
    const int slot = SlotOf(node, scope);
    const auto isOwn = [&](std::string_view name) { return !consumed.contains(name); };
    if (const MarkupAttribute* id = element.Find("id")) AddId(*id, node, scope);
    // Styles go first wherever they are written, so that the element's own attributes win.
    if (const MarkupAttribute* style = element.Find("style"); style && isOwn("style")) ApplyStyles(*style, node, scope);
    for (const auto& [name, text, where] : element.Attributes) {
      if (name != "id" && name != "style" && name != "in" && isOwn(name))
        Assign(name, boost::json::string(text), node, scope, where);
    }
    if (!element.Text.empty()) Assign("text", boost::json::string(element.Text), node, scope, element.Where);

    for (const Markup& child : element.Children) {
      if (IsFieldElement(child)) {
        Assign(child.Name, child.ToValue(), node, scope, child.Where);
      } else if (child.Name == "With") {
        for (const Markup& component : child.Children) ApplyComponent(component, node, scope);
      } else {
        // Without "in" a child goes to the slot, "." puts it directly under this node, and another
        // value names an id inside what is included. The child keeps the writer's scope in each
        // case, so its ids belong to the file that wrote it.
        const MarkupAttribute* in = child.Find("in");
        AddNode(child, !in ? slot : in->Value == "." ? node : Inner(in->Value, node, scope, in->Where), scope);
      }
    }
  }

  // The prefix ties each value to this component, so "active" here means the component's field and
  // not the object's own flag.
  void ApplyComponent(const Markup& element, int node, int scope) {
    AddComponent(node, element.Name, element.Where);
    for (const auto& [name, text, where] : element.Attributes)
      Assign(element.Name + "." + name, boost::json::string(text), node, scope, where);
    for (const Markup& field : element.Children)
      Assign(element.Name + "." + field.Name, field.ToValue(), node, scope, field.Where);
  }

  void ApplyStyles(const MarkupAttribute& names, int node, int scope) {
    for (const std::string_view name : Tokenize(names.Value)) {
      const Markup* style = _theme.FindStyle(name);
      if (!style) throw MarkupError(names.Where, fmt::format("the theme has no style '{}'", name));
      Enter(names.Where);
      // A style has its own scope, so ids in its children cannot clash with the user's. With
      // several styles, the later ones win.
      const int own = AddScope(scope);
      Node(node).Scopes.push_back(own);
      ApplyBody(Substitute(*style, {}, _theme), {}, node, own);
      --_nesting;
    }
  }

  void AddId(const MarkupAttribute& id, int node, int scope) {
    // Paths depend on both rules: dots separate their parts, and a capitalised part before the
    // field is read as a component.
    if (id.Value.empty() || IsCapitalised(id.Value) || id.Value.contains('.'))
      throw MarkupError(id.Where, "an id starts in lower case and has no dot");
    if (!_draft.Tree.Scopes[scope].Ids.emplace(id.Value, node).second)
      throw MarkupError(id.Where, fmt::format("the id '{}' is already taken", id.Value));
    // An id on the root of an included template does not rename the object, because the node was
    // made in the user's scope.
    if (scope == Node(node).Scopes.front()) Node(node).Name = id.Value;
  }

  /// Where the children that `scope` gives to a node go: into the outermost slot of what the node includes.
  int SlotOf(int node, int scope) {
    for (const int inner : Node(node).Scopes) {
      if (inner > scope && _slots.contains(inner)) return _slots[inner];
    }
    return node;
  }

  // Searches just the scopes nested in the node, so an id from the writer's own scope is not found
  // here.
  int Inner(std::string_view path, int node, int scope, const SourceLine& where) const {
    const int found = _draft.Tree.FindInside(path, node, scope);
    if (found == None) throw MarkupError(where, fmt::format("nothing that is included here has the id '{}'", path));
    return found;
  }

  // A component already here that is of the wanted kind is kept, so even an abstract name passes
  // then. A more derived type replaces its base in place, keeping the order. The result is the
  // type asked for, which may be a base of the one present.
  const ComponentType& AddComponent(int node, std::string_view name, const SourceLine& where) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) throw MarkupError(where, fmt::format("'{}' is neither a component nor a widget", name));
    auto& components = _draft.Nodes[node].Components;
    if (std::ranges::any_of(components, [&](const ComponentType* known) { return known->IsA(*type); })) return *type;
    if (!type->Make) throw MarkupError(where, fmt::format("'{}' is abstract", name));
    const auto base = std::ranges::find_if(components, [&](const ComponentType* known) { return type->IsA(*known); });
    (base == components.end() ? components.emplace_back() : *base) = type;
    return *type;
  }

  /// `path` is [ids.][Component.]field.
  void Assign(std::string_view path, Json value, int node, int scope, const SourceLine& where) {
    const auto takeLast = [&path] {
      const size_t dot = path.rfind('.');
      const std::string_view last = path.substr(dot + 1);
      path = path.substr(0, dot == path.npos ? 0 : dot);
      return last;
    };
    const std::string_view field = takeLast();
    const std::string_view component = IsCapitalised(path.substr(path.rfind('.') + 1)) ? takeLast() : "";
    // "title.Label.color" splits into field color, component Label and id title. The node changes
    // to title's, but the scope stays the writer's, so ids in the value are looked up where they
    // were written.
    if (!path.empty()) node = Inner(path, node, scope, where);

    const ComponentType* type = component.empty() ? nullptr : &AddComponent(node, component, where);
    // A name without a component is tried as a property of the object first, and becomes a field
    // assignment if it is not one.
    if (!type && value.is_string() &&
        AssignToObject({std::string(field), std::string(value.get_string()), where}, node, scope))
      return;
    _draft.Nodes[node].Assignments.push_back({type, std::string(field), std::move(value), scope, where});
  }

  bool AssignToObject(const MarkupAttribute& attribute, int node, int scope) {
    const auto& [name, text, where] = attribute;
    const Markup leaf{.Text = text, .Where = where};
    if (name == "name") {
      Node(node).Name = text;
    } else if (name == "active") {
      Node(node).Active = ReadMarkup<bool>(leaf);
    } else if (name == "layer") {
      Node(node).Layer = ReadMarkup<int>(leaf);
    } else if (name == "slot") {
      // The last true slot in a scope wins; a false one clears nothing.
      if (ReadMarkup<bool>(leaf)) _slots[scope] = node;
    } else if (name == "style") {
      // Reached by paths such as "title.style"; an element's own style attribute is applied
      // earlier, in ApplyBody.
      ApplyStyles(attribute, node, scope);
    } else if (name == "with") {
      for (const std::string_view component : Tokenize(text)) AddComponent(node, component, where);
    } else {
      return false;
    }
    return true;
  }

  const Theme& _theme;
  /// Held for the run, so that a file included many times is parsed once.
  std::vector<std::shared_ptr<const Markup>> _included;
  BlueprintDraft _draft;
  // From a scope to the node that takes the children given to its user.
  std::map<int, int> _slots;
  std::vector<std::string> _openWidgets;
  int _nesting = 0;
};

}  // namespace

BlueprintDraft ExpandMarkup(const Markup& root, const Theme& theme) {
  return Expander(theme).Run(root);
}

}  // namespace corvane::engine
