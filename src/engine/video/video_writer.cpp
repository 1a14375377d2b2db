/*
 * Encodes bitmaps as Theora video and writes them to a file as an Ogg stream. The constructor
 * opens the file, sets up the encoder and writes the stream's headers, so frames can follow at
 * once. Add turns one picture into Y'CbCr planes, hands them to the encoder, moves the resulting
 * packets into the Ogg stream and writes the pages that are ready. The planes are buffers reused
 * from frame to frame. The frame marked as last has to be the final one, since it ends the stream.
 */
#include "engine/video/video_writer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <theora/theoraenc.h>

namespace corvane::engine {
namespace {

// Theora's scale of 0 to 63; clips of the game's scenes stay small and clean at this one.
constexpr int Quality = 40;
// The low bits of a granule position that count the frames since the last keyframe: 6 bits count
// up to 63.
constexpr int KeyframeShift = 6;

// Studio-range Y'CbCr with the weights of ITU-R BT.601, as the game's player reads it back.
struct Converted {
  // The weights add up to 220, and the 128 rounds the division by 256. White gives (220 * 255 +
  // 128) >> 8 = 219, plus 16 is 235; black gives 16.
  static std::uint8_t Luma(int r, int g, int b) { return Clamp(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16); }
  // The weights cancel out, so each grey lands on 128; pure blue gives 112 + 128 = 240.
  static std::uint8_t Blue(int r, int g, int b) { return Clamp(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128); }
  static std::uint8_t Red(int r, int g, int b) { return Clamp(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128); }
  static std::uint8_t Clamp(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }
};

}  // namespace

// Owns the encoder context and the Ogg stream state, which the destructor frees; a copy would free
// them twice.
class VideoWriter::Encoder {
 public:
  Encoder(const std::filesystem::path& file, int width, int height, int fps)
      : _out(file, std::ios::binary), _width(width), _height(height) {
    if (!_out) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    th_info info;
    th_info_init(&info);
    // Theora codes whole blocks of 16 by 16 pixels, so the frame is rounded up while the picture
    // size stays true: a height of 1080 gives (1080 + 15) & ~15 = 1088.
    info.frame_width = static_cast<unsigned>((width + 15) & ~15);
    info.frame_height = static_cast<unsigned>((height + 15) & ~15);
    info.pic_width = static_cast<unsigned>(width);
    info.pic_height = static_cast<unsigned>(height);
    info.fps_numerator = static_cast<unsigned>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = Quality;
    info.keyframe_granule_shift = KeyframeShift;
    _encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    // The info is cleared before this test, so it is released on either path; a null context
    // leaves nothing to free.
    if (!_encoder) throw std::runtime_error("The video encoder refused the picture's size");

    _luma.resize(static_cast<size_t>(FrameWidth()) * FrameHeight());
    // With 4:2:0 there is one colour sample for each two by two pixels. The frame's sides are
    // multiples of 16, so the quarter is exact.
    _blue.resize(_luma.size() / 4);
    _red.resize(_luma.size() / 4);
    ogg_stream_init(&_stream, 1);
    WriteHeaders();
  }
  Encoder(const Encoder&) = delete;
  ~Encoder() {
    ogg_stream_clear(&_stream);
    th_encode_free(_encoder);
  }

  int Width() const { return _width; }
  int Height() const { return _height; }

  void Add(const Bitmap& picture, int divisor, bool last) {
    Fill(picture, divisor);
    // The order is fixed by Theora: Y', Cb, Cr, each as width, height, stride and data.
    th_ycbcr_buffer planes{
        {FrameWidth(), FrameHeight(), FrameWidth(), _luma.data()},
        {FrameWidth() / 2, FrameHeight() / 2, FrameWidth() / 2, _blue.data()},
        {FrameWidth() / 2, FrameHeight() / 2, FrameWidth() / 2, _red.data()},
    };
    if (th_encode_ycbcr_in(_encoder, planes) != 0) throw std::runtime_error("The video encoder refused a frame");
    ogg_packet packet;
    while (th_encode_packetout(_encoder, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&_stream, &packet);
    // Pages go out as they fill up; only the last frame forces out a partly filled one.
    WritePages(last);
  }

 private:
  int FrameWidth() const { return (_width + 15) & ~15; }
  int FrameHeight() const { return (_height + 15) & ~15; }

  // Has to run before the first frame, since a decoder needs these headers first. The encoder
  // gives out one header for each call, and 0 when none is left.
  void WriteHeaders() {
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The first header stands alone on the first page; the others follow on pages of their own.
    for (bool first = true; th_encode_flushheader(_encoder, &comment, &packet) > 0; first = false) {
      ogg_stream_packetin(&_stream, &packet);
      if (first) WritePages(true);
    }
    // Closes the page of the last header, so that the first frame begins on a new one.
    WritePages(true);
    th_comment_clear(&comment);
  }

  // A page points into memory of the stream state, so it is written before the next one is asked
  // for.
  void WritePages(bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&_stream, &page) : ogg_stream_pageout(&_stream, &page)) {
      _out.write(reinterpret_cast<const char*>(page.header), page.header_len);
      _out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  // Averages each block of `divisor` by `divisor` pixels, and each two by two of those for the colour.
  void Fill(const Bitmap& picture, int divisor) {
    const auto rgb = [&](int x, int y) {
      std::array<int, 3> sum{};
      for (int dy = 0; dy < divisor; ++dy) {
        for (int dx = 0; dx < divisor; ++dx) {
          // Held inside the picture, so blocks that reach over its edge repeat the last column or
          // row.
          const Color32 pixel =
              picture.At(std::min(x * divisor + dx, picture.Width - 1), std::min(y * divisor + dy, picture.Height - 1));
          sum[0] += pixel.R;
          sum[1] += pixel.G;
          sum[2] += pixel.B;
        }
      }
      for (int& channel : sum) channel /= divisor * divisor;
      return sum;
    };
    const int stride = FrameWidth();
    // Goes over the rounded-up frame, not just the picture, in steps of one colour sample.
    for (int y = 0; y < FrameHeight(); y += 2) {
      for (int x = 0; x < FrameWidth(); x += 2) {
        std::array<int, 3> mean{};
        for (int i = 0; i < 4; ++i) {
          // Beyond the picture its last column and row are repeated: with a height of 1080, rows
          // 1080 to 1087 copy row 1079.
          const int px = std::min(x + i % 2, _width - 1);
          const int py = std::min(y + i / 2, _height - 1);
          const auto [r, g, b] = rgb(px, py);
          _luma[static_cast<size_t>(y + i / 2) * stride + x + i % 2] = Converted::Luma(r, g, b);
          mean = {mean[0] + r, mean[1] + g, mean[2] + b};
        }
        // For x = 6, y = 4 and a stride of 16 this is 2 * 8 + 3 = 19.
        const size_t at = static_cast<size_t>(y / 2) * (stride / 2) + x / 2;
        _blue[at] = Converted::Blue(mean[0] / 4, mean[1] / 4, mean[2] / 4);
        _red[at] = Converted::Red(mean[0] / 4, mean[1] / 4, mean[2] / 4);
      }
    }
  }

  std::ofstream _out;
  int _width;
  int _height;
  th_enc_ctx* _encoder = nullptr;
  ogg_stream_state _stream{};
  std::vector<std::uint8_t> _luma;
  std::vector<std::uint8_t> _blue;
  std::vector<std::uint8_t> _red;
};

VideoWriter::VideoWriter(const std::filesystem::path& file, int width, int height, int fps)
    : _encoder(std::make_unique<Encoder>(file, width, height, fps)) {}

// Defined here, where Encoder is a complete type, as the unique_ptr needs to delete it.
VideoWriter::~VideoWriter() = default;

int VideoWriter::Width() const {
  return _encoder->Width();
}

int VideoWriter::Height() const {
  return _encoder->Height();
}

void VideoWriter::Add(const Bitmap& picture, int divisor, bool last) {
  _encoder->Add(picture, divisor, last);
}

}  // namespace corvane::engine
