#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace corvane::engine {

// The pictures of an Ogg Theora video, decoded in order. It keeps the compressed frames in memory.
class VideoStream {
 public:
  // The error is a phrase to put after the video's name.
  static std::expected<std::unique_ptr<VideoStream>, std::string> Open(std::string_view bytes);
  virtual ~VideoStream() = default;

  virtual int FrameCount() const = 0;
  virtual double FrameRate() const = 0;

  // Every frame up to `index` is decoded, since each builds on the last; going back starts again from the first. A
  // damaged frame repeats the one before it.
  virtual Bitmap Frame(int index) = 0;
};

}  // namespace corvane::engine
