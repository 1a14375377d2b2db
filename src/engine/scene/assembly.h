#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/ref.h"
#include "engine/scene/blueprint.h"

namespace corvane {
class Container;
}

namespace corvane::engine {

class Scene;
class SceneObject;

/// One making of a blueprint: which object each node became. The objects share it, so that any of them can be made
/// again. What is built sleeps until Wake; when building throws, nothing is left of it.
class Assembly {
 public:
  static SceneObject& BuildTemplate(std::shared_ptr<const Blueprint> blueprint, SceneObject* parent);
  static std::vector<Ref<SceneObject>> BuildScene(std::shared_ptr<const Blueprint> blueprint, Scene& scene);
  /// Ids that lead out of the copied part keep meaning the original's neighbours.
  static SceneObject& BuildCopy(const SceneObject& original, SceneObject* parent);

  /// Injects the components that are in these trees now.
  static void InjectAll(std::span<const Ref<SceneObject>> roots, Container& container);
  static void Wake(std::span<const Ref<SceneObject>> roots);

 private:
  class Wiring;

  /// Builds the node `top` and those below it, or all nodes for None, and returns the topmost objects.
  static std::vector<Ref<SceneObject>> Build(Assembly start, int top, SceneObject* parent, Scene& scene);
  void MakeObject(int node, SceneObject& object);
  void SetFields(int node) const;
  /// The object that the node became here or, for a node outside a copied part, in the making it was copied from.
  SceneObject* ObjectAt(int node) const;

  std::shared_ptr<const Blueprint> _blueprint;
  /// For a copy of a part: the making of the original, which gives the nodes outside the part.
  std::shared_ptr<const Assembly> _base;
  /// The top of what was built here, or none for a whole scene.
  int _top = Blueprint::None;
  /// From the top on, up to the last node within it.
  std::vector<Ref<SceneObject>> _objects;
};

}  // namespace corvane::engine
