// Records what the game shows into an Ogg Theora video, the format that the game plays its own clips in.
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/system.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/video/video_writer.h"
#include "play/extensions.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

struct Framing {
  int Divisor = 1;
  /// Leaves the interface out, for the world alone.
  bool SceneOnly = false;
  /// Swings the main camera this far around the point that it looks at, over the recording.
  float OrbitDegrees = 0;
};

/// Where the camera's view meets the ground, or a point ahead of it when it looks up.
glm::vec3 PointLookedAt(const engine::Transform& camera) {
  constexpr float Ahead = 10;
  const glm::vec3 from = camera.Position();
  const glm::vec3 forward = camera.Forward();
  if (forward.y > -1e-3f) return from + forward * Ahead;
  return from + forward * (-from.y / forward.y);
}

/// A picture of the present state, framed so; the game itself is left as it was.
engine::Bitmap Picture(const Framing& framing, float progress) {
  std::vector<Ref<engine::Canvas>> hidden;
  if (framing.SceneOnly) {
    for (const Ref<engine::Canvas>& canvas : engine::Scenes().FindComponents<engine::Canvas>()) {
      if (!canvas->IsRoot() || !canvas->IsEnabled()) continue;
      canvas->SetEnabled(false);
      hidden.push_back(canvas);
    }
  }
  const Ref<engine::Camera> camera = engine::Camera::Main();
  engine::Transform* moved = camera && framing.OrbitDegrees != 0 ? &camera->GetTransform() : nullptr;
  const glm::vec3 position = moved ? moved->Position() : glm::vec3();
  const glm::quat rotation = moved ? moved->Rotation() : glm::quat();
  if (moved) {
    const glm::vec3 pivot = PointLookedAt(*moved);
    const float angle = glm::radians(framing.OrbitDegrees * (progress - 0.5f));
    moved->SetPosition(pivot + glm::angleAxis(angle, glm::vec3(0, 1, 0)) * (position - pivot));
    moved->LookAt(pivot);
  }

  engine::Bitmap picture = engine::GetSystem<engine::RenderSystem>().TakePicture();

  if (moved) {
    moved->SetPosition(position);
    moved->SetRotation(rotation);
  }
  for (const Ref<engine::Canvas>& canvas : hidden) {
    if (canvas) canvas->SetEnabled(true);
  }
  return picture;
}

/// record NAME DURATION [smaller N] [scene] [orbit DEGREES]: plays on for that long, and saves every other frame as
/// NAME.ogv beside the pictures.
void Record(Journey& journey, Line& line) {
  const std::string name = line.Word();
  const double seconds = line.Duration();
  Framing framing;
  while (!line.AtEnd()) {
    if (line.Accept("smaller")) {
      framing.Divisor = static_cast<int>(line.Number());
    } else if (line.Accept("scene")) {
      framing.SceneOnly = true;
    } else if (line.Accept("orbit")) {
      framing.OrbitDegrees = line.Number();
    } else {
      throw JourneyFailure("Expected smaller N, scene or orbit DEGREES, not " + line.Rest());
    }
  }
  if (framing.Divisor < 1) throw JourneyFailure("A video cannot be larger than the screen");
  constexpr int FramesPerPicture = 2;
  constexpr int Fps = engine::Engine::DefaultFrameRate / FramesPerPicture;
  const int count = std::max(2, static_cast<int>(seconds * Fps));

  journey.Frames(0);
  engine::Bitmap picture = Picture(framing, 0);
  const std::filesystem::path file = journey.PictureFolder() / fmt::format("{}.ogv", name);
  std::filesystem::create_directories(file.parent_path());
  std::optional<engine::VideoWriter> writer;
  try {
    writer.emplace(file, picture.Width / framing.Divisor, picture.Height / framing.Divisor, Fps);
  } catch (const std::runtime_error& error) {
    throw JourneyFailure(error.what());
  }
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      journey.Frames(FramesPerPicture);
      picture = Picture(framing, static_cast<float>(i) / static_cast<float>(count - 1));
    }
    writer->Add(picture, framing.Divisor, i + 1 == count);
  }
  fmt::print("{}\n", file.string());
}

const bool registered = Register({
    Command{"record", "record NAME DURATION [smaller N] [scene] [orbit DEGREES]", &Record},
});

}  // namespace
}  // namespace corvane::play
