/*
 * Writes a small clip to a temporary folder and reads it back through the video stream, so the
 * writer is checked against the reader that has to play its files. A second test asks for a file
 * that can't be created.
 */
#include "engine/video/video_writer.h"

#include <gmock/gmock.h>

#include "engine/video/video_stream.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace corvane::engine {
namespace {

// The halves differ so that a picture turned upside down is noticed. Every pixel is opaque,
// whatever alpha the colours have.
Bitmap Filled(int width, int height, Color32 top, Color32 bottom) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    const Color32 colour = y < height / 2 ? top : bottom;
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &picture.Pixels[(static_cast<size_t>(y) * width + x) * 4];
      pixel[0] = colour.R;
      pixel[1] = colour.G;
      pixel[2] = colour.B;
      pixel[3] = 255;
    }
  }
  return picture;
}

// Encoding loses some colour, so each channel may stray by 24. Red and blue here differ by 190 in
// two channels and can't be confused. Alpha isn't compared.
bool Near(Color32 seen, Color32 wanted) {
  constexpr int Tolerance = 24;
  return std::abs(seen.R - wanted.R) <= Tolerance && std::abs(seen.G - wanted.G) <= Tolerance &&
         std::abs(seen.B - wanted.B) <= Tolerance;
}

// What is written plays back in the game's own player: every frame, upright, in its colours, at the smaller size.
TEST(VideoWriterTest, WritesFramesThatTheGamePlaysBackUpright) {
  const platform::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "clip.ogv";
  const Color32 red{220, 30, 30, 255};
  const Color32 blue{30, 30, 220, 255};
  const Color32 white{240, 240, 240, 255};
  {
    // An odd size, which the encoder's frame must pad and the picture must not show.
    VideoWriter writer(file, 50, 30, 15);
    // Pictures of 100x60 are shrunk by 2 to the writer's 50x30. Only the sixth is marked as the
    // last.
    for (int i = 0; i < 6; ++i) writer.Add(Filled(100, 60, i < 3 ? red : blue, white), 2, i == 5);
  }

  // The writer's scope has ended, so the file is closed before it is read. A file that can't be
  // read becomes empty data, which then fails as a stream.
  const auto stream = VideoStream::Open(platform::ReadFile(file).value_or(""));
  ASSERT_TRUE(stream) << stream.error();
  EXPECT_EQ((*stream)->FrameCount(), 6);
  EXPECT_DOUBLE_EQ((*stream)->FrameRate(), 15);
  const Bitmap first = (*stream)->Frame(0);
  ASSERT_EQ(first.Width, 50);
  ASSERT_EQ(first.Height, 30);
  // Row 3 is in the upper half and row 27 in the lower, so a flipped picture would show white
  // here.
  EXPECT_TRUE(Near(first.At(25, 3), red));
  EXPECT_TRUE(Near(first.At(25, 27), white));
  EXPECT_TRUE(Near((*stream)->Frame(5).At(25, 3), blue));
}

TEST(VideoWriterTest, RefusesAFileItCannotWrite) {
  const platform::TemporaryFolder folder;
  // The parent folder is never created, and the constructor itself must throw, before any frame is
  // added.
  EXPECT_THROW(VideoWriter(folder.Path() / "missing" / "clip.ogv", 32, 32, 15), std::runtime_error);
}

}  // namespace
}  // namespace corvane::engine
