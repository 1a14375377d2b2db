#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"

namespace corvane::engine {

// Writes pictures of one size as the frames of an Ogg Theora video without sound, the format that VideoPlayer plays.
// For tools that record the game; the game itself only plays videos.
class VideoWriter {
 public:
  // Throws std::runtime_error when the file cannot be written or the size is refused.
  VideoWriter(const std::filesystem::path& file, int width, int height, int fps);
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  int Width() const;
  int Height() const;
  // The picture is `divisor` times larger each way than the video; each block of pixels is averaged. The last frame
  // ends the file.
  void Add(const Bitmap& picture, int divisor, bool last);

 private:
  class Encoder;
  std::unique_ptr<Encoder> _encoder;
};

}  // namespace corvane::engine
