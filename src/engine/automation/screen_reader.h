#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ref.h"
#include "engine/render/rect.h"

namespace corvane::engine {

class Camera;
class SceneObject;

/// What a player can see at one moment, for journeys and test drivers. Make a new one each frame.
///
/// A target is a path of steps, each anywhere within the one before, or the same object:
///   name        an object's name, or the class of one of its components
///   "words"     a label's text, in any case: those that equal it if there are any, else those that contain it
///   @Some/term  a label that shows the term's translation; only as the last step
/// and [n] after a step picks one match, counting from 0 in the tree's order:  shop/Product[2]/"Buy"
class ScreenReader {
 public:
  ScreenReader();

  /// The visible objects that the target means. Throws std::invalid_argument for a malformed target.
  std::vector<Ref<SceneObject>> Find(std::string_view target) const;
  /// In pixels: what shows of the object and of all within it; for an object of the world, its position as the camera
  /// that draws it sees it: the main camera, else the front one whose layers hold it.
  std::optional<Rect> AreaOf(const SceneObject& object) const;
  /// For an object of the world, the box on the screen around what is drawn of it and within it, as the camera that
  /// draws it sees it; for any other, its area.
  std::optional<Rect> DrawnAreaOf(const SceneObject& object) const;
  /// Whether a mask or the screen's edge cuts off part of the object or of what shows within it; for an object of the
  /// world, part of what it draws.
  bool IsCut(const SceneObject& object) const;
  /// A point at which a pointer reaches the object or its control; none when something else is in front.
  std::optional<glm::vec2> ReachablePoint(const SceneObject& object) const;
  /// The texts of the visible labels within the object, joined by spaces.
  std::string TextOf(const SceneObject& object) const;
  /// The visible objects that answer a pointer themselves, in the tree's order.
  std::vector<Ref<SceneObject>> Controls() const;
  /// An outline of the visible labels and controls, one a line.
  std::string Describe() const;

  /// Whether the nearest control at or above the object, if any, takes input.
  static bool IsUsable(const SceneObject& object);

 private:
  struct Shown {
    Rect Area;
    /// Empty unless the object is a label.
    std::string Text;
    bool Cut = false;
  };

  void AddWorldObjects(const SceneObject& object, const std::vector<Camera*>& cameras);
  /// The first of the cameras that draws the object's layer, if any.
  const Camera* CameraOf(const SceneObject& object) const;
  void Show(const SceneObject& object, const Rect& area, bool cut = false);
  void Collect(SceneObject& object, std::vector<SceneObject*>& found) const;
  std::vector<SceneObject*> Matching(std::string_view step, const std::vector<SceneObject*>& candidates) const;
  std::string Describe(const SceneObject& object, int depth) const;

  std::unordered_map<const SceneObject*, Shown> _shown;
  /// The main camera first, then the others from the front.
  std::vector<Camera*> _cameras;
};

}  // namespace corvane::engine
