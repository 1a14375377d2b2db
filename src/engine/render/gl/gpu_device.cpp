/*
 * Wraps the driver's objects in handles that delete them, and counts the living ones by kind in a
 * census that the handles share. Textures get copies on top of that: Bind finds a picture's copy
 * by address, remakes it where it is gone, too coarse or coarse and changed, and uploads rows in
 * strips, premultiplied and halved on the way. Bind also marks the copy as drawn, and
 * ReleaseUnusedTextures turns those marks into times at the frame's end to decide what goes.
 * Samplers are chosen after Bind, which clears them.
 */
#include "engine/render/gl/gpu_device.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "core/enum_names.h"
#include "core/log.h"
#include "core/memory_use.h"
#include "engine/render/gl/shader.h"

namespace corvane::engine {
namespace {

// Rows converted and uploaded at a time; at the coarsest level a full strip shrinks from 64 rows
// to 32 and then 16.
constexpr int StripRows = 64;

void Allocate(const Texture& texture, int firstLevel) {
  const bool coverage = texture.Format() == PixelFormat::Coverage;
  // Reserves storage without contents, so a whole upload has to follow. A picture 256 wide that
  // starts at level 1 gets 128.
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, texture.Width() >> firstLevel,
               texture.Height() >> firstLevel, 0, coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (!coverage) return;
  // Coverage in every channel is premultiplied white, so that no shader need tell glyphs from pictures.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void Premultiply(std::span<uint8_t> rgba) {
  for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100. Alpha
    // 255 would change nothing, hence the skip above.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = uint8_t((pixel[channel] * alpha + 127) / 255);
  }
}

// Halves the picture each way, each pixel the rounded mean of four, as the driver makes a mipmap.
void Halve(std::vector<uint8_t>& pixels, glm::ivec2& size, int channels) {
  // Works in place: an output pixel lies at or before the first of the four it is made from, so no
  // pixel is overwritten before it is read.
  const glm::ivec2 half = size / 2;
  for (int y = 0; y < half.y; ++y) {
    const uint8_t* above = &pixels[size_t(2 * y) * size.x * channels];
    const uint8_t* below = above + size_t(size.x) * channels;
    uint8_t* out = &pixels[size_t(y) * half.x * channels];
    for (int x = 0; x < half.x; ++x) {
      for (int c = 0; c < channels; ++c) {
        const int left = 2 * x * channels + c;
        const int right = left + channels;
        // The 2 rounds the mean: 10, 11, 11 and 11 add up to 43, and 45 / 4 gives 11.
        out[x * channels + c] = uint8_t((above[left] + above[right] + below[left] + below[right] + 2) / 4);
      }
    }
  }
  size = half;
  pixels.resize(size_t(size.x) * size.y * channels);
}

// In strips, so that a large picture never needs a copy of its own size. From `firstLevel` on, the copy's own first
// level being that mipmap of the picture.
void Upload(const Texture& texture, Texture::Rows rows, int firstLevel) {
  static_assert(StripRows % (1 << GpuDevice::MostMipmapLevel) == 0, "A strip halves into whole rows");
  const int channels = BytesPerPixel(texture.Format());
  const size_t rowSize = size_t(texture.Width()) * channels;
  // An unchanged picture ends here, which also spares it the making of mipmaps below.
  if (rowSize == 0 || rows.First == rows.End) return;

  std::vector<uint8_t> strip;
  for (int first = rows.First; first < rows.End; first += StripRows) {
    // The last strip may be shorter: 100 rows go as 64 and 36. At level 2 those 36 still halve
    // into 9 whole rows, because UsableLevel lets through only heights that divide by 4.
    const int count = std::min(StripRows, rows.End - first);
    strip.resize(count * rowSize);
    texture.ReadRows(first, strip);
    // Before halving, so that the colour of transparent pixels doesn't bleed into the means.
    if (texture.Format() == PixelFormat::Rgba) Premultiply(strip);
    glm::ivec2 size{texture.Width(), count};
    for (int level = 0; level < firstLevel; ++level) Halve(strip, size, channels);
    // Row 64 of the picture lands on row 16 of a copy that starts at level 2. This needs `first`
    // to be a multiple of 4, which holds because Bind uploads coarser copies whole, from row 0.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first >> firstLevel, size.x, size.y,
                    texture.Format() == PixelFormat::Coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
  if (texture.Options().Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

// The copy can start at that mipmap only where its levels are the picture's own: of whole halves.
int UsableLevel(const Texture& texture, int finestLevel) {
  if (!texture.Options().Mipmaps) return 0;
  // A picture of 256 by 130 asked for level 2 gets 1, since 130 divides by 2 but not by 4. An odd
  // side gives 0.
  int level = std::clamp(finestLevel, 0, GpuDevice::MostMipmapLevel);
  while (level > 0 && (texture.Width() % (1 << level) != 0 || texture.Height() % (1 << level) != 0)) --level;
  return level;
}

}  // namespace

// Taken by value: the swap leaves the old object in `other`, whose destructor deletes it.
// Assigning {} therefore releases a handle.
GpuHandle& GpuHandle::operator=(GpuHandle other) noexcept {
  std::swap(_kind, other._kind);
  std::swap(_name, other._name);
  std::swap(_census, other._census);
  return *this;
}

GpuHandle::~GpuHandle() {
  // The census pointer marks ownership. A moved-from handle still has its old name but no census,
  // so it deletes nothing.
  if (!_census) return;
  --(*_census)[size_t(_kind)];
  switch (_kind) {
    case GpuKind::Texture: glDeleteTextures(1, &_name); break;
    case GpuKind::Buffer: glDeleteBuffers(1, &_name); break;
    case GpuKind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case GpuKind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case GpuKind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case GpuKind::Program: glDeleteProgram(_name); break;
    case GpuKind::Query: glDeleteQueries(1, &_name); break;
    case GpuKind::Sampler: glDeleteSamplers(1, &_name); break;
    case GpuKind::Count: break;
  }
}

GpuDevice::GpuDevice() {
  const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // A driver that gives no name counts as hardware.
  const std::string_view name = driver ? driver : "";
  _isSoftware = name.contains("llvmpipe") || name.contains("softpipe") || name.contains("SwiftShader");
  // Strips are packed without padding. At the default alignment of 4, a coverage row of 5 bytes
  // would be read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Everything that blends is premultiplied.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // CreateTexture leaves the texture bound, so the calls below act on it.
  _blank = CreateTexture({});
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  constexpr uint8_t White[] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, White);
  glBindTexture(GL_TEXTURE_2D, 0);
}

GpuDevice::~GpuDevice() {
  // The device's own handles go first, so that what the census still counts belongs to others. The
  // shared depth buffers are held here only weakly and need no release.
  _textures.clear();
  _blank = {};
  for (GpuHandle& sampler : _firstLevelSamplers) sampler = {};
  _nearestSampler = {};
  for (size_t kind = 0; kind < _census->size(); ++kind) {
    if (const int left = (*_census)[kind])
      Log::Error("GpuDevice: {} objects of kind {} have leaked.", left, EnumName(GpuKind(kind)));
  }
}

bool GpuDevice::HasExtension(std::string_view name) const {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint index = 0; index < count; ++index) {
    const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(index)));
    // Compares whole names, so a longer extension that merely contains `name` doesn't match.
    if (extension && name == extension) return true;
  }
  return false;
}

GpuHandle GpuDevice::Create(GpuKind kind) {
  GpuHandle handle;
  switch (kind) {
    case GpuKind::Texture: glGenTextures(1, &handle._name); break;
    case GpuKind::Buffer: glGenBuffers(1, &handle._name); break;
    case GpuKind::VertexArray: glGenVertexArrays(1, &handle._name); break;
    case GpuKind::Framebuffer: glGenFramebuffers(1, &handle._name); break;
    case GpuKind::Renderbuffer: glGenRenderbuffers(1, &handle._name); break;
    case GpuKind::Program:
      handle._name = glCreateProgram();
      // Making a program stands for the compiling and linking to come, and tells ReleaseCompiler
      // that there is something to let go.
      _compilerInUse = true;
      break;
    case GpuKind::Query: glGenQueries(1, &handle._name); break;
    case GpuKind::Sampler: glGenSamplers(1, &handle._name); break;
    // Returned without a census, so it has the name 0 and is never counted or deleted.
    case GpuKind::Count: return handle;
  }
  handle._kind = kind;
  handle._census = _census;
  ++(*_census)[size_t(kind)];
  return handle;
}

// Holds only weak references: a buffer dies with its last target, and its entry is swept out at
// the next request. After the sweep, lock() on a match gives a living buffer.
std::shared_ptr<const GpuHandle> GpuDevice::SharedDepth(glm::ivec2 size, int samples) {
  std::erase_if(_depths, [](const Depth& depth) { return depth.Buffer.expired(); });
  for (const Depth& depth : _depths) {
    if (depth.Size == size && depth.Samples == samples) return depth.Buffer.lock();
  }
  auto buffer = std::make_shared<GpuHandle>(Create(GpuKind::Renderbuffer));
  glBindRenderbuffer(GL_RENDERBUFFER, buffer->Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
  _depths.push_back({size, samples, buffer});
  return buffer;
}

std::int64_t GpuDevice::DepthBytes() const {
  std::int64_t bytes = 0;
  for (const Depth& depth : _depths) {
    // Takes four bytes a sample: 1000 by 500 at 4 samples is 8,000,000. Entries may have expired
    // since the last sweep, and 0 samples still store one value a pixel.
    if (!depth.Buffer.expired()) bytes += std::int64_t{4} * depth.Size.x * depth.Size.y * std::max(depth.Samples, 1);
  }
  return bytes;
}

GpuHandle GpuDevice::CreateTexture(const TextureOptions& options, int firstLevel) {
  GpuHandle texture = Create(GpuKind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  // Filters within one mipmap and doesn't blend two, which is the choice that NearestLevel
  // reproduces.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // Counted from the copy's own first level: one that starts at the picture's level 1 has levels 0
  // and 1, the picture's 1 and 2.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, options.Mipmaps ? MostMipmapLevel - firstLevel : 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return texture;
}

namespace {

/// Of a triangle's pixels, in texels along each axis of the target: how far the picture moves from one pixel to the
/// next. None for a triangle without area.
std::optional<std::array<glm::vec2, 2>> Steps(const std::array<glm::vec2, 3>& pixels,
                                              const std::array<glm::vec2, 3>& texels) {
  const glm::vec2 side1 = pixels[1] - pixels[0];
  const glm::vec2 side2 = pixels[2] - pixels[0];
  // Twice the signed area. The sign cancels in the division below, so either winding works, and
  // the check keeps a sliver from dividing by almost zero.
  const float area = side1.x * side2.y - side1.y * side2.x;
  if (std::abs(area) < 1e-6f) return std::nullopt;
  const glm::vec2 uv1 = texels[1] - texels[0];
  const glm::vec2 uv2 = texels[2] - texels[0];
  // Solves for the even mapping that takes both sides to their texels. Sides (10, 0) and (0, 10)
  // showing (20, 0) and (0, 20) have area 100 and give steps of (2, 0) and (0, 2).
  return std::array{(uv1 * side2.y - uv2 * side1.y) / area, (uv2 * side1.x - uv1 * side2.x) / area};
}

/// The nearest mipmap at that level of detail: the first below half a level, and each further one half a level on.
int NearestLevel(float detail) {
  // A detail of 0.5 gives 0, 0.6 to 1.5 give 1, and 1.6 gives 2, the cap.
  return std::min(detail <= 0.5f ? 0 : int(std::ceil(detail + 0.5f)) - 1, GpuDevice::MostMipmapLevel);
}

}  // namespace

int GpuDevice::FinestLevel(const std::array<glm::vec2, 3>& pixels, const std::array<glm::vec2, 3>& texels) {
  const auto steps = Steps(pixels, texels);
  if (!steps) return MostMipmapLevel;
  const auto [alongX, alongY] = *steps;
  const float footprint = std::max({std::abs(alongX.x), std::abs(alongX.y), std::abs(alongY.x), std::abs(alongY.y)});
  // The 0.01 leans to the finer side against rounding in the driver, as CoarsestLevel leans to the
  // coarser: at a detail of exactly 1.5 this gives 1 and that gives 2. The floor of 1e-6 keeps
  // log2 from zero.
  return NearestLevel(std::log2(std::max(footprint, 1e-6f)) - 0.01f);
}

int GpuDevice::CoarsestLevel(const std::array<glm::vec2, 3>& pixels, const std::array<glm::vec2, 3>& texels,
                             float spread) {
  const auto steps = Steps(pixels, texels);
  if (!steps) return 0;
  // The longer of the two steps, as a driver measures it at its most: their lengths, or the sums of their coordinates.
  const auto [alongX, alongY] = *steps;
  // For a step of (3, 4) the length is 5; this takes 7, where FinestLevel takes 4, so the two
  // enclose it.
  const float footprint = std::max({std::abs(alongX.x) + std::abs(alongX.y), std::abs(alongY.x) + std::abs(alongY.y)});
  return NearestLevel(std::log2(std::max(footprint * spread, 1e-6f)) + 0.01f);
}

int GpuDevice::ObjectCount() const {
  return std::accumulate(_census->begin(), _census->end(), 0);
}

void GpuDevice::Bind(int unit, const Texture& texture, int finestLevel) {
  // Makes an empty entry for a new picture, whose expired Source leads to a copy below. The same
  // check catches a new texture at the address of one that has gone.
  TextureCopy& copy = _textures[&texture];
  Texture::Rows changed = texture.TakeChangedRows();
  const int level = UsableLevel(texture, finestLevel);
  // Makes the unit active and clears its sampler. The parameters and uploads below act on the
  // texture bound there, and CreateTexture rebinds the unit if the copy is remade.
  Bind(unit, copy.Handle);
  // A coarser copy is made anew when finer detail is wanted, or when its pixels change: mipmaps are made whole.
  if (copy.Source.expired() || level < copy.FirstLevel || (copy.FirstLevel > 0 && changed.First != changed.End)) {
    const int first =
        LevelAfterBind(texture, finestLevel, copy.Source.expired() ? std::nullopt : std::optional(copy.FirstLevel));
    // Replacing the entry also releases the old handle.
    copy = {texture.weak_from_this(), CreateTexture(texture.Options(), first)};
    copy.FirstLevel = first;
    Allocate(texture, first);
    // New storage has no pixels, so the whole picture goes up, whatever had changed.
    changed = {0, texture.Height()};
  }
  copy.IsDrawn = true;
  copy.Wanted = std::min(copy.Wanted, level);
  Upload(texture, changed, copy.FirstLevel);
}

std::optional<int> GpuDevice::CopyLevel(const Texture& texture) const {
  const auto found = _textures.find(&texture);
  // An expired source counts as no copy, as it does in Bind, so that both foresee the same level.
  if (found == _textures.end() || found->second.Source.expired()) return std::nullopt;
  return found->second.FirstLevel;
}

int GpuDevice::LevelAfterBind(const Texture& texture, int finestLevel, std::optional<int> held) {
  const int level = UsableLevel(texture, finestLevel);
  // Held at 2 and asked for 1 gives 1; held at 1 and asked for 2 stays at 1.
  return held ? std::min(level, *held) : level;
}

void GpuDevice::Bind(int unit, const GpuHandle& texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  // A sampler overrides the texture's own filters and wrap, so one left bound would change this
  // draw. The bits spare the call for units without one.
  if (_unitsWithSampler >> unit & 1) {
    glBindSampler(GLuint(unit), 0);
    _unitsWithSampler &= ~(1u << unit);
  }
}

void GpuDevice::SampleFirstLevelOnly(int unit, const Texture& texture) {
  // Such a texture has a single level and is filtered linearly already.
  if (!texture.Options().Mipmaps) return;
  const bool repeats = texture.Options().Repeat;
  BindSampler(unit, _firstLevelSamplers[repeats ? 1 : 0], GL_LINEAR, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GpuDevice::SampleNearest(int unit) {
  BindSampler(unit, _nearestSampler, GL_NEAREST, GL_CLAMP_TO_EDGE);
}

// Filter and wrap count only when the sampler is made, so each handle has to come with the same
// ones every time.
void GpuDevice::BindSampler(int unit, GpuHandle& sampler, GLint filter, GLint wrap) {
  if (sampler.Name() == 0) {
    sampler = Create(GpuKind::Sampler);
    glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler.Name(), GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_T, wrap);
  }
  glBindSampler(GLuint(unit), sampler.Name());
  _unitsWithSampler |= 1u << unit;
}

void GpuDevice::ReleaseUnusedTextures(float time) {
  for (auto& [texture, copy] : _textures) {
    if (std::exchange(copy.IsDrawn, false)) copy.LastDrawn = time;
    // Resets the mark for the next frame. A copy at level 0 whose draws want only level 2 keeps
    // its old LastFine, and so ages even while it is drawn.
    if (std::exchange(copy.Wanted, MostMipmapLevel) <= copy.FirstLevel) copy.LastFine = time;
  }
  // Has to come before the sum: the map's keys are plain pointers, and this drops those whose
  // texture has gone.
  ReleaseIdleTextures(time);
  std::int64_t bytes = 0;
  for (const auto& [texture, copy] : _textures) {
    const std::int64_t level = std::int64_t{texture->Width() >> copy.FirstLevel} *
                               (texture->Height() >> copy.FirstLevel) * BytesPerPixel(texture->Format());
    // Smaller mipmaps add about a third: a quarter, a sixteenth and so on.
    bytes += texture->Options().Mipmaps ? level * 4 / 3 : level;
  }
  MemoryUse::Set(Holding::DriverTextures, bytes);
}

void GpuDevice::ReleaseIdleTextures(float time) {
  // A copy finer than its draws have needed for a while goes too, and comes back as coarse as they are.
  std::erase_if(_textures, [&](const auto& entry) {
    const TextureCopy& copy = entry.second;
    // The older of the two times decides. Both are 0 in a new copy until ReleaseUnusedTextures
    // notes it, so a call in the middle of a frame could drop what was just copied.
    return copy.Source.expired() || time - std::min(copy.LastDrawn, copy.LastFine) > IdleSeconds;
  });
}

void GpuDevice::ReleaseIdlePrograms(float time) {
  for (Shader* shader : _shaders) shader->ReleaseIdle(time, ProgramIdleSeconds);
}

void GpuDevice::ReleaseCompiler() {
  // Clears the flag as it reads it, so further calls do nothing until Create makes another
  // program.
  if (std::exchange(_compilerInUse, false)) glReleaseShaderCompiler();
}

void GpuDevice::DrawIndexed(uint32_t firstIndex, uint32_t indexCount, uint32_t countedIndices) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the call takes the offset in the bound index buffer as a pointer
  const void* offset = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
  glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, offset);
  CountIndexed(countedIndices);
}

void GpuDevice::DrawIndexed(uint32_t firstIndex, uint32_t indexCount, uint32_t countedIndices, uint32_t least,
                            uint32_t most) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the call takes the offset in the bound index buffer as a pointer
  const void* offset = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
  // The range is a promise to the driver, so every index drawn has to lie within it, both ends
  // included.
  glDrawRangeElements(GL_TRIANGLES, least, most, GLsizei(indexCount), GL_UNSIGNED_INT, offset);
  CountIndexed(countedIndices);
}

void GpuDevice::CountIndexed(uint32_t indexCount) {
  ++_statistics.DrawCalls;
  _statistics.Triangles += int(indexCount / 3);
}

void GpuDevice::DrawGenerated(GLenum mode, int vertexCount) {
  // With no Geometry bound, the next indexed draw has to bind its own again.
  glBindVertexArray(0);
  glDrawArrays(mode, 0, vertexCount);
  ++_statistics.DrawCalls;
  // Modes other than GL_TRIANGLES are counted as strips or fans: 4 vertices make 2 triangles,
  // where GL_TRIANGLES needs 6.
  _statistics.Triangles += mode == GL_TRIANGLES ? vertexCount / 3 : vertexCount - 2;
}

}  // namespace corvane::engine
