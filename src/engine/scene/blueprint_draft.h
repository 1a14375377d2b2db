// The two passes that compile XML into a Blueprint, and what goes between them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/blueprint.h"

namespace corvane::engine {

/// The finished tree and ids, with each node's components and values still as they were written.
struct BlueprintDraft {
  struct Assignment {
    /// Null for a bare field name.
    const ComponentType* Component = nullptr;
    std::string Field;
    Json Value;
    int Scope = 0;
    SourceLine Where;
  };

  struct Written {
    std::vector<const ComponentType*> Components;
    std::vector<Assignment> Assignments;
  };

  Blueprint Tree;
  /// One for each node.
  std::vector<Written> Nodes;
};

/// Expands includes, widgets, parameters and styles.
BlueprintDraft ExpandMarkup(const Markup& root, const Theme& theme);
/// Adds required components and the theme's defaults, finds the field of each value, and wires fields by name.
Blueprint ResolveDraft(BlueprintDraft draft, const Theme& theme);

}  // namespace corvane::engine
