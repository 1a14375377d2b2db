#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "engine/scene/markup.h"

namespace corvane {
struct Field;
}

namespace corvane::engine {

struct ComponentType;
class Theme;

/// A template or scene with its includes, styles and names resolved: all that can be done once for every copy.
/// Immutable and shared. Nodes and scopes refer to each other by index; a parent comes before its children.
struct Blueprint {
  static constexpr int None = -1;

  /// The ids of one use of one file or widget.
  struct Scope {
    int Outer = None;
    std::map<std::string, int, std::less<>> Ids;
  };

  /// A value for one field of one component.
  struct Setting {
    int Component = 0;
    const Field* Target = nullptr;
    Json Value;
    /// Where the ids in the value are looked up.
    int Scope = 0;
    SourceLine Where;
  };

  struct Node {
    std::string Name;
    int Parent = None;
    bool Active = true;
    /// The parent's when absent.
    std::optional<int> Layer;
    /// The scopes that describe this node, outermost first: more than one for the root of an include.
    std::vector<int> Scopes;
    /// The transform first, and each requirement before the component that has it.
    std::vector<const ComponentType*> Components;
    std::vector<Setting> Settings;
    SourceLine Where;
  };

  /// assets/templates/<name>.xml and assets/scenes/<name>.xml, compiled once. Throw MarkupError.
  static std::shared_ptr<const Blueprint> OfTemplate(std::string_view name);
  static std::shared_ptr<const Blueprint> OfScene(std::string_view name);
  static std::shared_ptr<const Blueprint> Compile(const Markup& root, const Theme& theme);

  /// The node that "id" or "include.id" means to `node`, written in `scope`: that scope's, then those of what the node
  /// includes, then the outer scopes'. "." is the node itself. None when there is no such id.
  int FindId(std::string_view path, int node, int scope) const;
  /// The same among what `node` includes only.
  int FindInside(std::string_view path, int node, int scope) const;
  bool IsWithin(int node, int ancestor) const;

  std::vector<Node> Nodes;
  std::vector<Scope> Scopes;
};

}  // namespace corvane::engine
