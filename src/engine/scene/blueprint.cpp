/*
 * Compiles markup files into shared blueprints, kept by path, and answers id lookups on them.
 * Compile chains ExpandMarkup and ResolveDraft, and CompileOnce stores the result in a static map.
 * The lookups rely on the numbering from expansion: a scope opened inside another has the higher
 * index, and so has a child compared with its parent.
 */
#include "engine/scene/blueprint.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/scene/blueprint_draft.h"
#include "engine/scene/theme.h"

namespace corvane::engine {
namespace {

std::shared_ptr<const Blueprint> CompileOnce(std::string_view folder, std::string_view name) {
  static std::map<std::string, std::shared_ptr<const Blueprint>> compiled;
  static int generation = 0;
  if (std::exchange(generation, Resources::Generation()) != generation) compiled.clear();

  const std::string path = fmt::format("{}/{}", folder, name);
  std::shared_ptr<const Blueprint>& blueprint = compiled[path];
  // When Compile throws, the entry stays null, so the next call for this path tries again.
  if (!blueprint) blueprint = Blueprint::Compile(*Resources::LoadMarkup(path), Theme::Current());
  return blueprint;
}

int FindInScope(const Blueprint& blueprint, std::string_view path, int scope) {
  const size_t dot = path.find('.');
  const auto& ids = blueprint.Scopes[scope].Ids;
  // For "row.title" this finds row here, then title in the scopes that were opened within row's
  // node.
  const auto found = ids.find(path.substr(0, dot));
  if (found == ids.end()) return Blueprint::None;
  return dot == path.npos ? found->second : blueprint.FindInside(path.substr(dot + 1), found->second, scope);
}

}  // namespace

std::shared_ptr<const Blueprint> Blueprint::OfTemplate(std::string_view name) {
  return CompileOnce("templates", name);
}

std::shared_ptr<const Blueprint> Blueprint::OfScene(std::string_view name) {
  return CompileOnce("scenes", name);
}

std::shared_ptr<const Blueprint> Blueprint::Compile(const Markup& root, const Theme& theme) {
  return std::make_shared<const Blueprint>(ResolveDraft(ExpandMarkup(root, theme), theme));
}

int Blueprint::FindId(std::string_view path, int node, int scope) const {
  if (path == ".") return node;
  int found = FindInScope(*this, path, scope);
  if (found == None) found = FindInside(path, node, scope);
  for (int outer = Scopes[scope].Outer; found == None && outer != None; outer = Scopes[outer].Outer)
    found = FindInScope(*this, path, outer);
  return found;
}

int Blueprint::FindInside(std::string_view path, int node, int scope) const {
  for (const int inner : Nodes[node].Scopes) {
    // A node also lists the asking scope and those around it; their lower or equal numbers rule
    // them out.
    if (const int found = inner > scope ? FindInScope(*this, path, inner) : None; found != None) return found;
  }
  return None;
}

// Parents have lower indices, so the climb stops at or below the ancestor: from 5 through 3 to 1
// for ancestor 2 gives false.
bool Blueprint::IsWithin(int node, int ancestor) const {
  while (node > ancestor) node = Nodes[node].Parent;
  return node == ancestor;
}

}  // namespace corvane::engine
