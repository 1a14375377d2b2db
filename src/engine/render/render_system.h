#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/system.h"

namespace corvane::engine {

/// Gathers what the enabled cameras see and the interface hands in, and has it drawn. Owned by the engine:
/// `GetSystem<RenderSystem>()`. Headless, the graphics driver is not touched until a picture is asked for.
class RenderSystem final : public System {
 public:
  /// The engine's timing of a frame, in milliseconds.
  struct FrameTiming {
    /// The processor's work on the latest frame, drawing left out.
    double CpuMilliseconds = 0;
    /// The driver's work on the newest frame whose time has come back: some frames late, and 0 before the first, while
    /// nothing is drawn, where the driver cannot time its work, and unless a FrameTimingHold is held.
    double GpuMilliseconds = 0;
  };

  /// Systems that submit draw lists have a lower order than this.
  static constexpr int Order = 1000;

  /// From a system's OnDraw: draws the list in this frame, over the cameras and the lists submitted before it.
  /// `sortingOrder` is its canvas's, for Camera::OverInterface.
  void Submit(const DrawList& list, int sortingOrder = 0) { _submitted.push_back({&list, sortingOrder}); }

  /// Lays out and draws the present state, without letting time pass. Not from within OnDraw. At a scale other than 1
  /// it is drawn that many times the window's size, as far as the driver allows, and the window keeps its last frame.
  Bitmap TakePicture(float scale = 1);

  /// What the cameras would draw now: the processor's part of a frame. Good until the scenes change.
  const FramePlan& Plan();
  /// Does all of drawing the present state but hand it to the graphics driver: for measuring.
  void Rehearse();
  /// Of the last frame that was drawn.
  const FrameStatistics& Statistics() const { return _statistics; }
  /// Starts no drawing of its own.
  FrameTiming LatestFrameTiming();
  FrameRenderer& GetFrameRenderer();

  void OnDraw() override;

  /// The live look of every camera below the interface.
  PostProcessSettings PostProcess = PostProcessSettings::Off();
  /// Where in a frame the look is applied. Before the opaque objects it works on the cleared picture alone, which
  /// everything drawn afterwards covers: the world then shows without it.
  enum class PostProcessPosition { BeforeOpaques = 250, AfterTransparents = 500 };
  PostProcessPosition PostProcessAt = PostProcessPosition::AfterTransparents;

 private:
  /// How much of the world shows through a list, by the revision of the list and the screen's size that it was found
  /// for.
  struct Veil {
    uint64_t Revision = 0;
    glm::ivec2 Screen{0};
    float Opacity = 0;
  };

  /// Whether the interface covers the whole world with a veil, behind which the world stands still.
  bool IsVeiled(const FramePlan& plan, glm::ivec2 screen);

  std::vector<InterfaceLayer> _submitted;
  std::map<const DrawList*, Veil> _veils;
  /// Of the world that stands still behind a veil.
  std::optional<uint64_t> _stillBelow;
  FramePlan _plan;
  FrameStatistics _statistics;
  std::unique_ptr<FrameRenderer> _frameRenderer;
  bool _wantsPicture = false;
  float _pictureScale = 1;
  bool _isRehearsal = false;
  std::optional<Bitmap> _picture;
  /// Of the plan that the window shows; none before the first frame.
  std::optional<uint64_t> _shown;
  glm::ivec2 _shownSize{0};
  float _drawingTime = 0;
  float _lastDrawnAt = 0;
  bool _hasRested = false;
  DamageTracker _damage;
};

}  // namespace corvane::engine
