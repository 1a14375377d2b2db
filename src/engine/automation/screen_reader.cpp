/*
 * Takes a snapshot of what is on the screen and answers questions from it. The constructor records
 * canvas items first, then world objects, through Show, which enters an object together with its
 * ancestors. The queries read that record: Find parses a target step by step with TakeStep,
 * gathers candidates with Collect and filters them with Matching. ReachablePoint differs in that
 * it asks the EventSystem at the time of the call, so a reader kept for later frames mixes old
 * areas with new hits.
 */
#include "engine/automation/screen_reader.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/text.h"
#include "engine/input/event_system.h"
#include "engine/input/handlers.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace corvane::engine {
namespace {

struct Step {
  std::string_view Pattern;
  std::optional<int> Index;
};

/// Takes the first step off a target.
Step TakeStep(std::string_view& target) {
  // A term may contain slashes, so a step that starts with @ runs on to a bracket or the end of
  // the target. That is why it can only be the last step.
  size_t end = target.find_first_of(target.starts_with('@') ? "[" : "/[");
  if (target.starts_with('"')) {
    // The pattern keeps both quotes, by which Matching tells words from names; the increment below
    // moves the end past the closing one. Slashes and brackets between the quotes are plain text.
    end = target.find('"', 1);
    if (end++ == target.npos) throw std::invalid_argument("A text lacks its closing quote");
  }
  Step step{target.substr(0, end)};
  target.remove_prefix(step.Pattern.size());
  if (const size_t close = target.find(']'); target.starts_with('[') && close != target.npos) {
    // A bracket that holds no number is left in the target, where the check below rejects it.
    // Product[2]/Buy gives the pattern Product, the index 2 and the rest Buy.
    step.Index = ParseInt(target.substr(1, close - 1));
    if (step.Index) target.remove_prefix(close + 1);
  }
  if (step.Pattern.empty() || (!target.empty() && !target.starts_with('/')))
    throw std::invalid_argument(fmt::format("A target is malformed at '{}'", target));
  if (!target.empty()) target.remove_prefix(1);
  return step;
}

/// Whether what shows of a rectangle falls short of it by more than rounding.
bool IsShort(const Rect& shown, const Rect& whole) {
  // In pixels: of a whole from 100 to 200, a shown part that starts at 100.4 is not short, one
  // that starts at 100.6 is.
  constexpr float Slack = 0.5f;
  return shown.X > whole.X + Slack || shown.Y > whole.Y + Slack || shown.XMax() < whole.XMax() - Slack ||
         shown.YMax() < whole.YMax() - Slack;
}

bool HasName(const SceneObject& object, std::string_view name) {
  return object.Name() == name || std::ranges::any_of(object.AllComponents(), [name](const Component* component) {
           return component->Type() && component->Type()->Name == name;
         });
}

bool TakesInput(const SceneObject& object) {
  return object.TryGet<IClickHandler>() || object.TryGet<IPressHandler>() || object.TryGet<IDragHandler>();
}

/// The nearest object at or above this one that answers a pointer.
const SceneObject* ControlOf(const SceneObject* object) {
  while (object && !TakesInput(*object)) object = object->GetParent();
  return object;
}

}  // namespace

ScreenReader::ScreenReader() {
  Canvas::ForceUpdate();
  for (const CanvasItem& item : GetSystem<CanvasSystem>().VisibleItems()) {
    const SceneObject& object = item.Owner->Node();
    const Ref<Label> label = item.Picture.As<Label>();
    // Line breaks become spaces, so that words which wrap in the label can be written in a target
    // on one line.
    const std::string text = label ? ReplaceAll(label->ShownText(), "\n", " ") : "";
    // An empty label matters only if it takes the pointer, since it can then be a control or cover
    // one.
    if (label && text.empty() && !item.TakesPointer) continue;
    const Rect whole = item.State.Transform.BoxAround(item.Owner->LocalRect());
    Show(object, item.Visible, IsShort(item.Visible, whole));
    // Show has to come first: it starts the entry from the item's own area, where the index
    // operator would start it from a default Rect that the union then takes in.
    if (label) _shown[&object].Text = text;
  }
  _cameras = Camera::InDrawingOrder();
  // Reversed, the camera that draws last comes first. Drawing order A, Main, B becomes B, Main, A
  // and then Main, B, A.
  std::ranges::reverse(_cameras);
  if (const Ref<Camera> main = Camera::Main()) {
    std::erase(_cameras, main.Get());
    _cameras.insert(_cameras.begin(), main.Get());
  }
  for (const SceneObject* root : Scenes().AllRoots()) AddWorldObjects(*root, _cameras);
}

void ScreenReader::AddWorldObjects(const SceneObject& object, const std::vector<Camera*>& cameras) {
  // Ends the whole branch. What has a RectTransform is left to the canvas items recorded by the
  // constructor.
  if (!object.ActiveInHierarchy() || RectTransform::Of(&object)) return;
  // Children go first because their areas spread up into this object's entry, which is then set
  // back to its own point. If this object is not seen itself, the union of its children stays.
  for (const SceneObject* child : object.Children()) AddWorldObjects(*child, cameras);
  // Seen where the first camera that draws its layer puts it on the screen.
  for (const Camera* camera : cameras) {
    if (!camera->CullingMask.Has(object.Layer())) continue;
    const glm::vec3 point = camera->WorldToScreenPoint(object.GetTransform().Position());
    // A point behind the camera or off the screen is passed over, and the next camera that draws
    // the layer is tried.
    if (point.z <= 0 || !Rect::FromMinMax({0, 0}, Window::ScreenSize()).Contains(point)) continue;
    Show(object, Rect::FromMinMax(point, point));
    _shown[&object].Area = Rect::FromMinMax(point, point);
    return;
  }
}

// Goes by layer alone, not by whether the object is in that camera's view.
const Camera* ScreenReader::CameraOf(const SceneObject& object) const {
  const auto draws = [&](const Camera* camera) { return camera->CullingMask.Has(object.Layer()); };
  const auto found = std::ranges::find_if(_cameras, draws);
  return found == _cameras.end() ? nullptr : *found;
}

std::optional<Rect> ScreenReader::DrawnAreaOf(const SceneObject& object) const {
  std::optional<Rect> area = AreaOf(object);
  // An object of the world starts from its recorded area, so the result holds that even when no
  // renderer within it has bounds or a camera.
  if (!area || RectTransform::Of(&object)) return area;
  for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
    const std::optional<Bounds> bounds = renderer->WorldBounds();
    const Camera* camera = CameraOf(renderer->Node());
    if (!bounds || !camera) continue;
    if (const std::optional<Rect> drawn = camera->ScreenAreaOf(*bounds)) area = area->Union(*drawn);
  }
  return area;
}

// Enters the object and its ancestors up to the root, so an object missing from _shown has nothing
// visible below it. Collect, TextOf and Describe rely on this to stop there. A cut spreads upward
// in the same way.
void ScreenReader::Show(const SceneObject& object, const Rect& area, bool cut) {
  for (const SceneObject* holder = &object; holder; holder = holder->GetParent()) {
    Shown& shown = _shown.try_emplace(holder, area).first->second;
    shown.Area = shown.Area.Union(area);
    shown.Cut = shown.Cut || cut;
  }
}

// Parents come before their children, which gives the tree's order that indexes count in. The
// object itself is included, so a step can match the same object as the one before.
void ScreenReader::Collect(SceneObject& object, std::vector<SceneObject*>& found) const {
  if (!_shown.contains(&object)) return;
  found.push_back(&object);
  for (SceneObject* child : object.Children()) Collect(*child, found);
}

std::vector<Ref<SceneObject>> ScreenReader::Find(std::string_view target) const {
  std::vector<SceneObject*> matches = Scenes().AllRoots();
  do {
    const Step step = TakeStep(target);
    std::vector<SceneObject*> candidates;
    for (SceneObject* match : matches) {
      // If both a panel and something inside it matched, collecting the panel has already brought
      // the inner one. Skipping it keeps candidates free of duplicates, which would shift the
      // indexes.
      if (std::ranges::count(candidates, match) == 0) Collect(*match, candidates);
    }
    matches = Matching(step.Pattern, candidates);
    if (step.Index) {
      // A negative index counts from the last match.
      const std::ptrdiff_t at = *step.Index < 0 ? std::ssize(matches) + *step.Index : *step.Index;
      // With 3 matches, -1 becomes 2, the last, while -4 becomes -1. An index out of range leaves
      // no match and does not throw; the remaining steps are still parsed, so a malformed one
      // throws even then.
      matches = at >= 0 && at < std::ssize(matches) ? std::vector{matches[at]} : std::vector<SceneObject*>();
    }
  } while (!target.empty());
  return {matches.begin(), matches.end()};
}

std::vector<SceneObject*> ScreenReader::Matching(std::string_view step,
                                                 const std::vector<SceneObject*>& candidates) const {
  const auto those = [&](auto fits) {
    std::vector<SceneObject*> fitting;
    for (SceneObject* object : candidates) {
      // The lookup cannot fail, as Collect yields only objects that have an entry.
      if (fits(*object, _shown.at(object).Text)) fitting.push_back(object);
    }
    return fitting;
  };
  if (step.starts_with('@')) {
    // A label fits by its shown text or by the term of its LocalizedText, so one whose text
    // differs from the bare translation is still found. An unknown term throws, unlike a known one
    // that no label shows.
    const std::optional<std::string> translation = Localization::Get().Translate(step.substr(1));
    if (!translation) throw std::invalid_argument(fmt::format("There is no term {}", step.substr(1)));
    return those([&](const SceneObject& object, const std::string& text) {
      const LocalizedText* localized = object.TryGet<LocalizedText>();
      return !text.empty() &&
             (EqualsIgnoreCase(text, *translation) || (localized && localized->Term() == step.substr(1)));
    });
  }
  if (!step.starts_with('"'))
    return those([&](const SceneObject& object, const std::string&) { return HasName(object, step); });

  // TakeStep has made sure of both quotes, so there are at least two characters to cut.
  const std::string_view words = step.substr(1, step.size() - 2);
  auto equal = those(
      [&](const SceneObject&, const std::string& text) { return !text.empty() && EqualsIgnoreCase(text, words); });
  if (!equal.empty()) return equal;
  return those(
      [&](const SceneObject&, const std::string& text) { return !text.empty() && ContainsIgnoreCase(text, words); });
}

std::vector<Ref<SceneObject>> ScreenReader::Controls() const {
  std::vector<SceneObject*> shown;
  for (SceneObject* root : Scenes().AllRoots()) Collect(*root, shown);
  std::vector<Ref<SceneObject>> controls;
  for (SceneObject* object : shown) {
    if (TakesInput(*object)) controls.emplace_back(object);
  }
  return controls;
}

std::optional<Rect> ScreenReader::AreaOf(const SceneObject& object) const {
  const auto found = _shown.find(&object);
  return found == _shown.end() ? std::nullopt : std::optional(found->second.Area);
}

bool ScreenReader::IsCut(const SceneObject& object) const {
  const auto found = _shown.find(&object);
  // Past this check DrawnAreaOf has a value, which the last line depends on.
  if (found == _shown.end()) return false;
  if (RectTransform::Of(&object)) return found->second.Cut;
  // An object of the world is cut where the box around what it draws crosses the screen's edge.
  return !Rect::FromMinMax({0, 0}, Window::ScreenSize()).Contains(*DrawnAreaOf(object));
}

// Tries the middle, then points toward the sides. For an area at (100, 100) of size (200, 50)
// these are (200, 125), (140, 125), (260, 125), (200, 110) and (200, 140). Each is tested with the
// same HitFirst that real pointers go through.
std::optional<glm::vec2> ScreenReader::ReachablePoint(const SceneObject& object) const {
  static constexpr std::array<glm::vec2, 5> Samples{
      {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}}};
  const std::optional<Rect> area = AreaOf(object);
  if (!area) return std::nullopt;
  // The first pass takes a hit on this control even outside the object, as for a label inside a
  // button. The second takes a hit on anything within the object; without a control, only that
  // pass can accept a hit.
  const SceneObject* own = ControlOf(&object);
  // A button's middle may lie under a smaller control of its own, so the object's control is tried for first.
  for (const bool exactly : {true, false}) {
    for (const glm::vec2 sample : Samples) {
      const glm::vec2 point = area->Min() + area->Size() * sample;
      const SceneObject* hit = GetSystem<EventSystem>().HitFirst(point).Target.Get();
      if (!hit) {
        // The world may be tapped without colliders, by those who poll the pointer.
        if (!RectTransform::Of(&object)) return point;
      } else if (exactly ? own && ControlOf(hit) == own : hit->IsWithin(object)) {
        return point;
      }
    }
  }
  return std::nullopt;
}

bool ScreenReader::IsUsable(const SceneObject& object) {
  const Ref<Selectable> control = object.GetComponentInParent<Selectable>();
  return !control || control->IsInteractable();
}

std::string ScreenReader::TextOf(const SceneObject& object) const {
  const auto found = _shown.find(&object);
  if (found == _shown.end()) return {};
  std::string text = found->second.Text;
  for (const SceneObject* child : object.Children()) {
    // Hidden children give an empty text and are skipped, so no stray spaces arise: labels Sword
    // and 20 give "Sword 20".
    if (const std::string inner = TextOf(*child); !inner.empty()) text += (text.empty() ? "" : " ") + inner;
  }
  return text;
}

std::string ScreenReader::Describe() const {
  std::string lines;
  for (const SceneObject* root : Scenes().AllRoots()) lines += Describe(*root, 0);
  return lines;
}

std::string ScreenReader::Describe(const SceneObject& object, int depth) const {
  const auto found = _shown.find(&object);
  if (found == _shown.end()) return {};
  std::string notes = found->second.Text.empty() ? "" : fmt::format(" \"{}\"", found->second.Text);
  // The pointer is tried only for a control that is usable, so a disabled one is noted as disabled
  // even when it is also covered.
  if (TakesInput(object))
    notes += !IsUsable(object) ? " (disabled)" : ReachablePoint(object) ? " (control)" : " (covered)";
  if (const Toggle* toggle = object.TryGet<Toggle>()) notes += toggle->IsOn() ? " (on)" : " (off)";

  std::string within;
  for (const SceneObject* child : object.Children()) within += Describe(*child, depth + 1);
  // A plain holder gets a line only if something below it has one; it then keeps the indentation
  // true to the tree.
  if (notes.empty() && within.empty()) return {};
  return fmt::format("{}{}{}\n{}", std::string(2 * static_cast<std::size_t>(depth), ' '), object.Name(), notes, within);
}

}  // namespace corvane::engine
