#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "core/text.h"
#include "core/time.h"
#include "engine/automation/screen_reader.h"
#include "engine/render/bitmap.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_system.h"
#include "engine/text/icon.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/toggle.h"
#include "game/ui/controls/ui_switch.h"
#include "game/ui/kelmar_button.h"
#include "platform/platform_services.h"
#include "play/extensions.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

using namespace engine;

using Objects = std::vector<Ref<SceneObject>>;
/// Says what is wrong, or nothing.
using Condition = std::function<std::string()>;

/// How long `expect` lets the screen catch up.
constexpr double ExpectSeconds = 2;

/// A condition on the matches of `target`, which fails while there are none: what is not there proves nothing, and a
/// name that has stopped matching would pass for ever.
template <class Check>
Condition WhenShown(const std::string& target, Check check) {
  return [=]() -> std::string {
    const ScreenReader screen;
    const Objects found = screen.Find(target);
    if (found.empty()) return target + " is not on the screen";
    return check(screen, found);
  };
}

/// The same over the matches of two names.
template <class Check>
Condition WhenShown(const std::string& target, const std::string& other, Check check) {
  return WhenShown(target, [=](const ScreenReader& screen, const Objects& found) -> std::string {
    const Objects others = screen.Find(other);
    if (others.empty()) return other + " is not on the screen";
    return check(screen, found, others);
  });
}

bool IsOn(const SceneObject& object) {
  if (const Ref<ui::UISwitch> slider = object.GetComponentInParent<ui::UISwitch>()) return slider->IsOn();
  return object.GetComponentInParent<Toggle>()->IsOn();
}

Condition StateIs(const std::string& target, bool (*state)(const SceneObject&), bool wanted,
                  std::string_view otherwise) {
  return WhenShown(target, [=](const ScreenReader&, const Objects& found) -> std::string {
    return state(*found.front()) == wanted ? "" : fmt::format("{} is {}", target, otherwise);
  });
}

/// A button dressed in that style of the theme: the chosen one of a row of choices, say.
Condition StyledAs(const std::string& target, const std::string& name) {
  const ui::ButtonStyle wanted = ui::ButtonStyle::Named(name);
  return WhenShown(target, [=](const ScreenReader&, const Objects& found) -> std::string {
    const Ref<ui::KelmarButton> button = found.front()->GetComponentInParent<ui::KelmarButton>();
    const ui::ButtonStyle* style = button ? button->Style() : nullptr;
    if (!style) return target + " is no button of the theme";
    return style->Background.Values == wanted.Background.Values ? "" : fmt::format("{} is not styled {}", target, name);
  });
}

Condition CountIs(const std::string& target, int wanted) {
  return [=]() -> std::string {
    const auto count = std::ssize(ScreenReader().Find(target));
    return count == wanted ? "" : fmt::format("the screen shows {} of {}, not {}", count, target, wanted);
  };
}

Condition TextIs(const std::string& target, const std::string& wanted) {
  return WhenShown(target, [=](const ScreenReader& screen, const Objects& found) -> std::string {
    const auto reads = [&](const Ref<SceneObject>& object) { return EqualsIgnoreCase(screen.TextOf(*object), wanted); };
    return std::ranges::any_of(found, reads) ? ""
                                             : fmt::format("{} reads \"{}\"", target, screen.TextOf(*found.front()));
  });
}

/// Holds once the picture of that name on the target's model has moved since the first look.
Condition TextureSlides(const std::string& target, const std::string& layer) {
  const auto first = std::make_shared<std::optional<glm::vec2>>();
  return WhenShown(target, [=](const ScreenReader&, const Objects& found) -> std::string {
    const ModelRenderer* model = found.front()->TryGet<ModelRenderer>();
    if (!model) return target + " shows no model";
    const glm::vec2 offset = model->GetMaterial().GetTextureOffset(layer);
    if (!*first) *first = offset;
    return offset != **first ? "" : fmt::format("{}'s {} stays at {} {}", target, layer, offset.x, offset.y);
  });
}

/// Every match of `target` shows within the first match of `frame`: a model standing on its card, say.
Condition Inside(const std::string& target, const std::string& frame) {
  return WhenShown(
      target, frame, [=](const ScreenReader& screen, const Objects& found, const Objects& frames) -> std::string {
        const Rect bounds = *screen.AreaOf(*frames.front());
        for (const Ref<SceneObject>& object : found) {
          const Rect area = *screen.AreaOf(*object);
          if (!bounds.Contains(area))
            return fmt::format("{} spans {:.0f},{:.0f} to {:.0f},{:.0f}, outside {} at {:.0f},{:.0f} to {:.0f},{:.0f}",
                               object->Path(), area.X, area.Y, area.XMax(), area.YMax(), frame, bounds.X, bounds.Y,
                               bounds.XMax(), bounds.YMax());
        }
        return "";
      });
}

/// The matches of `target` together take at least `share` of the height of the first match of `frame`: a text in a
/// panel that ought to fit it, with no empty band below.
Condition Fills(const std::string& target, const std::string& frame, float share) {
  return WhenShown(target, frame,
                   [=](const ScreenReader& screen, const Objects& found, const Objects& frames) -> std::string {
                     const Rect bounds = *screen.AreaOf(*frames.front());
                     float top = bounds.YMax();
                     float bottom = bounds.Y;
                     for (const Ref<SceneObject>& object : found) {
                       const Rect area = *screen.AreaOf(*object);
                       top = std::min(top, area.Y);
                       bottom = std::max(bottom, area.YMax());
                     }
                     const float taken = bounds.Height > 0 ? std::max(0.0f, bottom - top) / bounds.Height : 1;
                     if (taken >= share) return "";
                     return fmt::format("{} takes {:.0f}% of the height of {} ({:.0f} units)", target, taken * 100,
                                        frame, bounds.Height);
                   });
}

/// Every match of `target` shows whole: no mask and no edge of the screen cuts any of it off.
Condition Whole(const std::string& target) {
  return WhenShown(target, [](const ScreenReader& screen, const Objects& found) -> std::string {
    for (const Ref<SceneObject>& object : found) {
      if (screen.IsCut(*object)) return object->Path() + " is cut off";
    }
    return "";
  });
}

/// The way an arrow's glyph points on the screen, read from its icon's name ("arrow-down-bold"), y upwards.
std::optional<glm::vec2> PointingOf(const SceneObject& arrow) {
  static constexpr std::array<std::pair<std::string_view, glm::vec2>, 4> Ways{
      {{"arrow-up", {0, 1}}, {"arrow-down", {0, -1}}, {"arrow-left", {-1, 0}}, {"arrow-right", {1, 0}}}};
  const Ref<Icon> icon = arrow.GetComponentInChildren<Icon>();
  if (!icon) return std::nullopt;
  for (const auto& [prefix, way] : Ways) {
    if (icon->IconName().starts_with(prefix)) return way;
  }
  return std::nullopt;
}

/// Every match of the arrow `target` has its tip on a match of `aim`, or within a small gap of one. A model counts by
/// the box on the screen around all that it draws.
Condition PointsAt(const std::string& target, const std::string& aim) {
  static constexpr float Gap = 16;
  return WhenShown(target, aim,
                   [=](const ScreenReader& screen, const Objects& arrows, const Objects& aims) -> std::string {
                     for (const Ref<SceneObject>& arrow : arrows) {
                       const std::optional<glm::vec2> way = PointingOf(*arrow);
                       if (!way) return arrow->Path() + " shows no arrow";
                       const Rect area = *screen.AreaOf(*arrow);
                       const glm::vec2 tip = area.Center() + *way * area.Size() / 2.0f;
                       const auto reaches = [&](const Ref<SceneObject>& object) {
                         return screen.DrawnAreaOf(*object)->Expanded(Gap * Canvas::ScaleFactor()).Contains(tip);
                       };
                       if (std::ranges::none_of(aims, reaches))
                         return fmt::format("{} points at {:.0f},{:.0f}, on no {}", arrow->Path(), tip.x, tip.y, aim);
                     }
                     return "";
                   });
}

/// No match of `target` overlaps any match of `other`: an arrow and a label beside the control that it points at,
/// say.
Condition ClearOf(const std::string& target, const std::string& other) {
  return WhenShown(
      target, other, [](const ScreenReader& screen, const Objects& found, const Objects& others) -> std::string {
        for (const Ref<SceneObject>& object : found) {
          const Rect area = *screen.DrawnAreaOf(*object);
          for (const Ref<SceneObject>& covered : others) {
            if (covered->IsWithin(*object) || object->IsWithin(*covered)) continue;
            if (area.Overlaps(*screen.DrawnAreaOf(*covered)))
              return fmt::format("{} lies over {} \"{}\"", object->Path(), covered->Path(), screen.TextOf(*covered));
          }
        }
        return "";
      });
}

/// At least `share` of the box on the screen around each match of `target` lies outside the boxes of all the other
/// matches: models on neighbouring tiles, which may touch but must each be seen. Measured on a grid of points.
Condition Apart(const std::string& target, float share) {
  static constexpr int Samples = 24;
  return WhenShown(target, [=](const ScreenReader& screen, const Objects& found) -> std::string {
    std::vector<Rect> areas;
    for (const Ref<SceneObject>& object : found) areas.push_back(*screen.DrawnAreaOf(*object));
    float least = 1;
    std::size_t worst = 0;
    for (std::size_t index = 0; index < areas.size(); ++index) {
      const Rect& area = areas[index];
      int free = 0;
      for (int i = 0; i < Samples; ++i) {
        for (int j = 0; j < Samples; ++j) {
          const glm::vec2 point{area.X + area.Width * (i + 0.5f) / Samples,
                                area.Y + area.Height * (j + 0.5f) / Samples};
          bool covered = false;
          for (std::size_t other = 0; other < areas.size() && !covered; ++other)
            covered = other != index && areas[other].Contains(point);
          free += covered ? 0 : 1;
        }
      }
      if (const float seen = float(free) / (Samples * Samples); seen < least) {
        least = seen;
        worst = index;
      }
    }
    if (least >= share) return "";
    return fmt::format("only {:.0f}% of {} lies clear of the others", least * 100, found[worst]->Path());
  });
}

/// Every label shown within a match of `target` is drawn at its own size: none had to shrink to fit its room. For a
/// column of rows whose names must read alike.
Condition FullSize(const std::string& target) {
  return WhenShown(target, [](const ScreenReader&, const Objects& found) -> std::string {
    for (const Ref<SceneObject>& object : found) {
      for (const Ref<Label>& label : object->GetComponentsInChildren<Label>()) {
        if (!label->IsActiveAndEnabled() || IsBlank(label->ShownText())) continue;
        if (label->Layout().Size < label->FontSize())
          return fmt::format("{} \"{}\" is drawn at {:.1f}, not {:.1f}", label->Node().Path(), label->ShownText(),
                             label->Layout().Size, label->FontSize());
      }
    }
    return "";
  });
}

std::string OverflowingLabels() {
  std::string problems;
  for (const Ref<SceneObject>& object : ScreenReader().Find("Label")) {
    const Label* label = object->TryGet<Label>();
    if (label && label->IsOverflowing())
      problems += fmt::format("\n  {} \"{}\" does not fit", object->Path(), label->ShownText());
  }
  return problems;
}

Condition ReadCondition(Journey& journey, Line& line) {
  if (line.Accept("no")) return CountIs(line.Word(), 0);
  if (line.Accept("enabled")) return StateIs(line.Word(), &ScreenReader::IsUsable, true, "disabled");
  if (line.Accept("disabled")) return StateIs(line.Word(), &ScreenReader::IsUsable, false, "enabled");
  if (line.Accept("on")) return StateIs(line.Word(), &IsOn, true, "off");
  if (line.Accept("off")) return StateIs(line.Word(), &IsOn, false, "on");
  if (line.Accept("fits")) return &OverflowingLabels;
  if (line.Accept("quitting")) {
    return [&journey]() -> std::string {
      return journey.App().GetEngine().IsQuitting() ? "" : "the game has not been asked to quit";
    };
  }
  if (line.Accept("opened")) {
    const bool isPage = line.Accept("page");
    return [&journey, isPage, address = line.Text()]() -> std::string {
      const std::vector<std::string>& opened = journey.App().Platform().Browser.Opened();
      if (opened.empty()) return "no address was opened";
      const bool found = isPage ? opened.back().starts_with("file://") && opened.back().ends_with("/pages/" + address)
                                : opened.back() == address;
      return found ? "" : fmt::format("the last address opened was {}", opened.back());
    };
  }
  if (line.Accept("logged")) {
    return [&journey, text = line.Text()] {
      return journey.WatchedLog().TakeLogged(text) ? "" : fmt::format("\"{}\" was not logged", text);
    };
  }
  const std::string target = line.Word();
  if (line.Accept("is")) return TextIs(target, line.Text());
  if (line.Accept("count")) return CountIs(target, static_cast<int>(line.Number()));
  if (line.Accept("styled")) return StyledAs(target, line.Word());
  if (line.Accept("slides")) return TextureSlides(target, line.Word());
  if (line.Accept("inside")) return Inside(target, line.Word());
  if (line.Accept("whole")) return Whole(target);
  if (line.Accept("fills")) {
    const std::string frame = line.Word();
    return Fills(target, frame, line.Number() / 100);
  }
  if (line.Accept("apart")) return Apart(target, line.Number() / 100);
  if (line.Accept("full")) {
    if (!line.Accept("size")) throw JourneyFailure("Write 'full size'");
    return FullSize(target);
  }
  if (line.Accept("clear")) {
    if (!line.Accept("of")) throw JourneyFailure("Write 'clear of TARGET'");
    return ClearOf(target, line.Word());
  }
  if (line.Accept("points")) {
    if (!line.Accept("at")) throw JourneyFailure("Write 'points at TARGET'");
    return PointsAt(target, line.Word());
  }
  return [target] { return ScreenReader().Find(target).empty() ? target + " is not on the screen" : ""; };
}

void Wait(Journey& journey, Line& line) {
  if (line.NextIsDuration()) return journey.Seconds(line.Duration());
  const Condition condition = ReadCondition(journey, line);
  journey.WaitUntilSolved(condition, line.Accept("within") ? line.Duration() : Journey::Patience);
}

void Expect(Journey& journey, Line& line) {
  journey.WaitUntilSolved(ReadCondition(journey, line), ExpectSeconds);
}

/// The share of a picture's pixels that are near white: a flash that washes out what it lies over.
double WhiteShare(const engine::Bitmap& picture) {
  constexpr uint8_t NearWhite = 235;
  int white = 0;
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const engine::Color32 pixel = picture.At(x, y);
      white += std::min({pixel.R, pixel.G, pixel.B}) >= NearWhite ? 1 : 0;
    }
  }
  return picture.Width * picture.Height > 0 ? double(white) / (picture.Width * picture.Height) : 0;
}

/// Plays on, and fails when more than that share of any frame is near white.
void Glare(Journey& journey, Line& line) {
  const double seconds = line.Duration();
  if (!line.Accept("under")) throw JourneyFailure("Write 'glare DURATION under PERCENT'");
  const double most = line.Number() / 100;
  const double end = Time::GetClock().Seconds() + seconds;
  double worst = 0;
  while (Time::GetClock().Seconds() < end) {
    journey.Frames();
    worst = std::max(worst, WhiteShare(engine::GetSystem<engine::RenderSystem>().TakePicture(0.25f)));
  }
  if (worst > most)
    throw JourneyFailure(fmt::format("{:.0f}% of a frame was near white, more than {:.0f}%", worst * 100, most * 100));
}

/// Plays on, and fails when the interface layer that paints the first match of the target is painted again: the still
/// controls of a screen whose other parts move.
void Still(Journey& journey, Line& line) {
  const std::string target = line.Word();
  const double seconds = line.Duration();
  const std::vector<Ref<SceneObject>> found = ScreenReader().Find(target);
  const RectTransform* rect = found.empty() ? nullptr : found.front()->GetComponent<RectTransform>().Get();
  auto& canvases = engine::GetSystem<engine::CanvasSystem>();
  const auto revision = [&]() -> std::optional<uint64_t> {
    const engine::DrawList* list = rect ? canvases.ListPainting(*rect) : nullptr;
    return list ? std::optional(list->Revision()) : std::nullopt;
  };
  const std::optional<uint64_t> painted = revision();
  if (!painted) throw JourneyFailure(target + " is not painted on the screen");
  const double end = Time::GetClock().Seconds() + seconds;
  for (int frame = 1; Time::GetClock().Seconds() < end; ++frame) {
    journey.Frames();
    if (revision() != painted)
      throw JourneyFailure(fmt::format("the layer that paints {} was painted again after {} frames", target, frame));
  }
}

void Shot(Journey& journey, Line& line) {
  fmt::print("{}\n", journey.TakePicture(line.Text()).string());
}

void Print(Journey& journey, Line&) {
  journey.Frames(0);
  fmt::print("{}", ScreenReader().Describe());
}

const bool registered = Register({
    Command{"wait", "wait (DURATION | CONDITION [within DURATION])", &Wait},
    Command{"expect",
            "expect (TARGET [is \"TEXT\" | count N | slides TEXTURE | inside TARGET | whole | full size | points at "
            "TARGET | "
            "clear of TARGET] | (no "
            "| enabled | disabled | on | "
            "off) TARGET | fits | logged \"TEXT\" | opened \"ADDRESS\")",
            &Expect},
    Command{"shot", "shot NAME", &Shot},
    Command{"glare", "glare DURATION under PERCENT", &Glare},
    Command{"still", "still TARGET DURATION", &Still},
    Command{"print", "print", &Print},
});

}  // namespace
}  // namespace corvane::play
