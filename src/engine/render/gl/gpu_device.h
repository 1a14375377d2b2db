#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/frame_plan.h"

namespace corvane::engine {

class Shader;

enum class GpuKind : uint8_t {
  Texture,
  Buffer,
  VertexArray,
  Framebuffer,
  Renderbuffer,
  Program,
  Query,
  Sampler,
  Count
};

/// Owns one object of the graphics driver. Made by the GpuDevice, and must not outlive it.
class GpuHandle {
 public:
  GpuHandle() = default;
  GpuHandle(GpuHandle&& other) noexcept : _kind(other._kind), _name(other._name), _census(std::move(other._census)) {}
  GpuHandle& operator=(GpuHandle other) noexcept;
  ~GpuHandle();

  GLuint Name() const { return _census ? _name : 0; }

 private:
  friend class GpuDevice;
  using Census = std::array<int, size_t(GpuKind::Count)>;

  GpuKind _kind = GpuKind::Texture;
  GLuint _name = 0;
  std::shared_ptr<Census> _census;
};

/// The one maker of graphics objects. It keeps the driver's copy of a texture while the texture lives and is being
/// drawn, counts draw calls, and logs an error for any object that is left when it ends. Owned by the FrameRenderer;
/// needs the window's context throughout.
class GpuDevice {
 public:
  /// A copy that has not been drawn for this long is let go, so that the driver holds what the screen shows rather than
  /// all that any live screen ever showed: hidden screens keep their pictures. A picture that comes back is copied
  /// anew.
  static constexpr float IdleSeconds = 1;
  /// The smallest mipmap of a texture that has them. Smaller ones would mix an atlas's neighbours across the padding
  /// between them.
  static constexpr int MostMipmapLevel = 2;

  /// The finest mipmap that the driver samples over a triangle that maps its picture evenly, from its corners in pixels
  /// of the target and in texels of the picture: its pixels all have the same footprint on the picture, and of that
  /// footprint's sides this takes the longer coordinate, which never exceeds the driver's own measure and so never
  /// claims a level coarser than the one it uses. MostMipmapLevel for a triangle without area.
  static int FinestLevel(const std::array<glm::vec2, 3>& pixels, const std::array<glm::vec2, 3>& texels);
  /// The coarsest that it may sample, for a triangle whose pixels' footprints are at most `spread` times as long as
  /// those of its corners' mean: of the longest footprint, this takes a length that the driver's own measure never
  /// exceeds. 0 for a triangle without area, which shows no pixels.
  static int CoarsestLevel(const std::array<glm::vec2, 3>& pixels, const std::array<glm::vec2, 3>& texels,
                           float spread);

  GpuDevice();
  ~GpuDevice();

  GpuHandle Create(GpuKind kind);
  /// The depth buffer of off-screen targets of this size and sampling, shared by all of them while any lives: a
  /// drawing of the world clears it before it draws, so no target needs what another left in it.
  std::shared_ptr<const GpuHandle> SharedDepth(glm::ivec2 size, int samples);
  /// Roughly what the driver holds for the shared depth buffers.
  std::int64_t DepthBytes() const;
  /// A texture object without pixels, left bound to the active unit. One with mipmaps may start at a smaller one.
  GpuHandle CreateTexture(const TextureOptions& options, int firstLevel = 0);
  int ObjectCount() const;

  /// Whether the processor does the drawing.
  bool IsSoftware() const { return _isSoftware; }
  /// Whether the driver offers the extension of that name.
  bool HasExtension(std::string_view name) const;

  /// Copies whatever the driver does not have yet. Colours are premultiplied on the way. Where the draw samples no
  /// mipmap finer than `finestLevel`, the copy may leave out the finer ones: the driver then picks the same pixels from
  /// a smaller copy.
  void Bind(int unit, const Texture& texture, int finestLevel = 0);
  void Bind(int unit, const GpuHandle& texture);
  /// For a draw that samples one level of the texture bound at `unit` through Bind, its copy's first: sampled as a
  /// picture without mipmaps, which gives the same pixels and spares the driver choosing a level for each of them.
  /// Until the unit's next Bind.
  void SampleFirstLevelOnly(int unit, const Texture& texture);
  /// For a draw that samples the picture bound at `unit` at the middles of its texels: the nearest texel, which is what
  /// a filtered sample there gives, without the driver weighing four. Until the unit's next Bind.
  void SampleNearest(int unit);
  /// The texture's mipmap that its copy starts at, while it has one.
  std::optional<int> CopyLevel(const Texture& texture) const;
  /// Where the copy starts after that Bind, from `held`, its CopyLevel before: within a frame a copy only grows finer.
  static int LevelAfterBind(const Texture& texture, int finestLevel, std::optional<int> held);
  /// A white picture of one pixel, sampled exactly, for a slot of a program that a draw leaves empty.
  const GpuHandle& Blank() const { return _blank; }
  /// At the end of a frame drawn at `time`, in seconds: notes what it drew, and lets go of the copies of textures that
  /// have gone, or that for IdleSeconds have not been drawn or have been finer than their draws needed.
  void ReleaseUnusedTextures(float time);
  /// The same before a frame at `time`, without a frame's draws to note: what has been idle since goes before the
  /// frame copies anything, so that the pictures of the last screen never add to those of the next.
  void ReleaseIdleTextures(float time);

  /// After links: lets go of the compiler's own state, which a linked program does not need (on a software driver six
  /// and a half megabytes, the language's built-in functions among them), if a link since the last call made it. A
  /// frame lets it go at its end, and before it draws its world, whose programs it links first: kept, the state lay
  /// under the driver's own compiling of the programs' variants at the world's draws, on top of all the pictures that
  /// the frame holds, at the fullest that a screen's first frame reaches. The next link makes it anew, at a few
  /// milliseconds' cost; the links of one pass share it.
  void ReleaseCompiler();

  /// Programs that enlist here are told the time at the end of each frame, and let go of what they have not used for
  /// ProgramIdleSeconds: a program that another screen needs costs its link again and the driver's variants of it, so
  /// it waits far longer than a texture.
  static constexpr float ProgramIdleSeconds = 20;
  void Enlist(Shader& shader) { _shaders.push_back(&shader); }
  void Discharge(const Shader& shader) { std::erase(_shaders, &shader); }
  void ReleaseIdlePrograms(float time);

  /// Draws from the bound Geometry.
  void DrawIndexed(uint32_t firstIndex, uint32_t indexCount) { DrawIndexed(firstIndex, indexCount, indexCount); }
  /// As DrawIndexed, for a draw that leaves out the triangles that show nowhere in it, and counts `countedIndices`: a
  /// frame counts what it draws however that is cut.
  void DrawIndexed(uint32_t firstIndex, uint32_t indexCount, uint32_t countedIndices);
  /// As DrawIndexed, for indices that name no vertex below `least` nor above `most`, which the driver would otherwise
  /// find by reading them all.
  void DrawIndexed(uint32_t firstIndex, uint32_t indexCount, uint32_t countedIndices, uint32_t least, uint32_t most);
  /// Draws vertices that the shader makes up from their numbers.
  void DrawGenerated(GLenum mode, int vertexCount);
  /// Counts a draw as DrawIndexed does, for one that this part of the picture leaves out: a frame drawn in parts
  /// counts what the whole picture draws.
  void CountIndexed(uint32_t indexCount);

  /// What was drawn since the last call.
  FrameStatistics TakeStatistics() { return std::exchange(_statistics, {}); }
  /// The same, kept; and what to count from here on, where a part of the picture draws again what another did.
  FrameStatistics Statistics() const { return _statistics; }
  void SetStatistics(FrameStatistics statistics) { _statistics = statistics; }

 private:
  struct TextureCopy {
    std::weak_ptr<const Texture> Source;
    GpuHandle Handle;
    bool IsDrawn = true;
    float LastDrawn = 0;
    /// The texture's mipmap that is the copy's own first level.
    int FirstLevel = 0;
    /// The finest mipmap that the frame's draws have sampled, and when the last draw needed FirstLevel.
    int Wanted = MostMipmapLevel;
    float LastFine = 0;
  };

  struct Depth {
    glm::ivec2 Size{0};
    int Samples = 0;
    std::weak_ptr<const GpuHandle> Buffer;
  };

  /// Binds the sampler to the unit, made with these filters and wrap on first use, until the unit's next Bind.
  void BindSampler(int unit, GpuHandle& sampler, GLint filter, GLint wrap);

  std::shared_ptr<GpuHandle::Census> _census = std::make_shared<GpuHandle::Census>();
  std::vector<Depth> _depths;
  GpuHandle _blank;
  /// Samplers of a picture's first level alone, whose picture stretches at its edges and repeats, made on first use.
  std::array<GpuHandle, 2> _firstLevelSamplers;
  /// And of the nearest texel, made on first use.
  GpuHandle _nearestSampler;
  /// A bit for each unit that one of the samplers is bound to.
  unsigned _unitsWithSampler = 0;
  std::unordered_map<const Texture*, TextureCopy> _textures;
  FrameStatistics _statistics;
  bool _isSoftware = false;
  bool _compilerInUse = false;
  std::vector<Shader*> _shaders;
};

/// The mipmaps of a picture that the driver may sample over some triangles, the finest and the coarsest.
struct SampledLevels {
  int Finest = GpuDevice::MostMipmapLevel;
  int Coarsest = 0;

  /// Whether all that is sampled comes from the finest.
  bool AreOne() const { return Finest == Coarsest; }
  void Add(const SampledLevels& other) {
    Finest = std::min(Finest, other.Finest);
    Coarsest = std::max(Coarsest, other.Coarsest);
  }
};

}  // namespace corvane::engine
