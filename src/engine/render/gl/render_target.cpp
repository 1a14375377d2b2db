/*
 * Keeps a framebuffer with a colour picture and, where asked for, a depth buffer, and moves pixels
 * between such targets or out to memory. Require builds the storage, but only when what is there
 * no longer serves, and the drawing and copying methods use what it left. A target without a
 * framebuffer of its own has the name 0, which is the window. Binding and copying leave their
 * framebuffers bound, so later GL calls act on those.
 */
#include "engine/render/gl/render_target.h"

#include <algorithm>

#include "engine/render/window.h"

namespace corvane::engine {
namespace {

// Attaches to the framebuffer now bound, so Require has to bind the new one first.
GpuHandle AttachRenderbuffer(GpuDevice& device, const RenderTarget::Format& format) {
  GpuHandle buffer = device.Create(GpuKind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.Samples, GL_RGBA8, format.Size.x, format.Size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

}  // namespace

RenderTarget RenderTarget::OfWindow(glm::ivec2 size) {
  RenderTarget target;
  target._format = {.Size = size, .HasDepth = true};
  return target;
}

void RenderTarget::Require(GpuDevice& device, const Format& format) {
  // A target that has depth also serves a request without it, so a buffer added by RequireDepth
  // does not cause a rebuild at the next call. A new size or sample count does, and the old
  // picture is lost with it.
  if (format == _format || (_format.HasDepth && format == Format{_format.Size, false, _format.Samples})) return;
  _framebuffer = device.Create(GpuKind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  if (format.Samples > 0) {
    _picture = AttachRenderbuffer(device, format);
  } else {
    _picture = device.CreateTexture({});
    // Gives storage to the texture bound at the time, so CreateTexture has to leave the new one
    // bound.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, format.Size.x, format.Size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
  }
  _depth = format.HasDepth ? device.SharedDepth(format.Size, format.Samples) : nullptr;
  if (_depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth->Name());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsUnavailable("The graphics driver cannot draw a picture of this size.");
  }
  _format = format;
}

void RenderTarget::RequireDepth(GpuDevice& device) {
  if (_format.HasDepth) return;
  _depth = device.SharedDepth(_format.Size, _format.Samples);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth->Name());
  _format.HasDepth = true;
}

void RenderTarget::ReleaseDepth() {
  // The window's own, which holds none of ours, has nothing to let go.
  if (!_depth) return;
  // Detached first: a buffer still attached to a framebuffer outlives its name.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
  _depth = nullptr;
  _format.HasDepth = false;
}

// Counts the colour alone: 1920 by 1080 with 4 samples makes 4 * 1920 * 1080 * 4 = 33,177,600. The
// first factor is 64 bits wide, which makes the whole product so.
std::int64_t RenderTarget::Bytes() const {
  if (_framebuffer.Name() == 0) return 0;
  return std::int64_t{4} * _format.Size.x * _format.Size.y * std::max(_format.Samples, 1);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::ResolveInto(const RenderTarget& other) const {
  // Binds the other target for reading and drawing alike, so the read framebuffer has to be set
  // after it.
  other.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyInto(const RenderTarget& other, const Rect& part) const {
  other.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  const auto x0 = GLint(part.X), y0 = GLint(part.Y), x1 = GLint(part.X + part.Width), y1 = GLint(part.Y + part.Height);
  // A copy that the scissor does not cut is a plain copy of memory for a software driver, not a drawing.
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  if (scissored) glEnable(GL_SCISSOR_TEST);
}

// Takes the bottom rows: 10 rows at 90 land in rows 90 to 99. Unlike in CopyInto, a scissor that
// is on still cuts the copy.
void RenderTarget::CopyRowsInto(const RenderTarget& other, int rows, int at) const {
  other.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glBlitFramebuffer(0, 0, Size().x, rows, 0, at, Size().x, at + rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
  Bind();
  Bitmap upsideDown(Size().x, Size().y);
  glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.Pixels.data());

  Bitmap picture(Size().x, Size().y);
  const size_t rowSize = size_t(Size().x) * 4;
  for (int row = 0; row < Size().y; ++row) {
    uint8_t* pixels = &picture.Pixels[row * rowSize];
    // OpenGL gives the bottom row first: of 4 rows, row 0 of the bitmap comes from row 3.
    std::copy_n(&upsideDown.Pixels[(Size().y - 1 - row) * rowSize], rowSize, pixels);
    for (size_t alpha = 3; alpha < rowSize; alpha += 4) pixels[alpha] = 255;
  }
  return picture;
}

}  // namespace corvane::engine
