/*
 * Splits an Ogg file held in memory into the packets of its first Theora stream and decodes them
 * on demand into RGBA pictures. Open collects the packets, then has ReadHeaders feed the first
 * three to the decoder's setup; the packets after them count as one frame each. Frame depends on
 * that order, and on the decoder's state, since most Theora frames build on earlier ones.
 */
#include "engine/video/video_stream.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include <theora/theoradec.h>

namespace corvane::engine {
namespace {

using Packet = std::vector<unsigned char>;

constexpr std::string_view Signature = "\x80theora";
constexpr int HeaderCount = 3;
constexpr unsigned GreatestExtent = 4096;

bool StartsTheora(const ogg_page& page) {
  return ogg_page_bos(&page) &&
         std::string_view(reinterpret_cast<const char*>(page.body), page.body_len).starts_with(Signature);
}

// The packets of the first Theora stream in an Ogg file.
std::vector<Packet> ReadPackets(std::string_view bytes) {
  ogg_sync_state file;
  ogg_sync_init(&file);
  // Hands over the whole file at once, so a later request for more data means the end. If no
  // buffer can be had, the result is an empty list.
  if (char* buffer = ogg_sync_buffer(&file, std::ssize(bytes))) {
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&file, std::ssize(bytes));
  }

  std::vector<Packet> packets;
  std::optional<ogg_stream_state> stream;
  ogg_page page;
  while (const int status = ogg_sync_pageout(&file, &page)) {
    // A negative status means that bytes were skipped to find a page again; reading goes on from
    // there.
    if (status < 0) continue;
    if (!stream && StartsTheora(page)) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
    // Pages with another serial number, such as those of the sound, are refused here.
    if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
    ogg_packet packet;
    // The packet's memory belongs to libogg and is reused, hence the copy. A negative result marks
    // a gap and does not end the loop.
    while (const int found = ogg_stream_packetout(&*stream, &packet))
      if (found > 0) packets.emplace_back(packet.packet, packet.packet + packet.bytes);
  }
  if (stream) ogg_stream_clear(&*stream);
  ogg_sync_clear(&file);
  return packets;
}

// Studio-range Y'CbCr with the weights of ITU-R BT.601, in 256ths.
void StorePixel(int luma, int blue, int red, std::uint8_t* out) {
  const auto toByte = [](int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); };
  // The 128 rounds to nearest before the shift by 8. With neutral chroma, luma 16 gives 128 >> 8 =
  // 0, and luma 235 gives 65390 >> 8 = 255.
  const int grey = 298 * (luma - 16) + 128;
  out[0] = toByte(grey + 409 * (red - 128));
  out[1] = toByte(grey - 100 * (blue - 128) - 208 * (red - 128));
  out[2] = toByte(grey + 516 * (blue - 128));
  out[3] = 255;
}

class TheoraStream final : public VideoStream {
 public:
  explicit TheoraStream(std::vector<Packet> packets) : _packets(std::move(packets)) { th_info_init(&_info); }
  // The decoder and the info are freed by the destructor, so a copy would free them twice.
  TheoraStream(const TheoraStream&) = delete;
  ~TheoraStream() override {
    th_decode_free(_decoder);
    th_info_clear(&_info);
  }

  bool ReadHeaders() {
    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    // More than three packets are needed, which also keeps the loop's indices in range. FrameCount
    // is negative for a shorter list.
    bool sound = FrameCount() > 0;
    for (int i = 0; sound && i < HeaderCount; ++i) {
      ogg_packet packet = PacketAt(i);
      sound = th_decode_headerin(&_info, &comment, &setup, &packet) > 0;
    }
    if (sound && _info.pic_width > 0 && _info.pic_height > 0 &&
        std::max(_info.frame_width, _info.frame_height) <= GreatestExtent)
      _decoder = th_decode_alloc(&_info, setup);
    // Reached on failure too, since a header that fails may come after the setup data was
    // allocated.
    th_setup_free(setup);
    th_comment_clear(&comment);
    return _decoder != nullptr;
  }

  int FrameCount() const override { return static_cast<int>(_packets.size()) - HeaderCount; }
  double FrameRate() const override { return static_cast<double>(_info.fps_numerator) / _info.fps_denominator; }

  Bitmap Frame(int index) override {
    index = std::clamp(index, 0, FrameCount() - 1);
    // _decoded counts the packets fed so far, so the decoder holds picture _decoded - 1. At 10,
    // asking for 9 decodes nothing, 12 decodes three more, and 4 starts over and decodes 0 to 4.
    if (index < _decoded - 1) _decoded = 0;
    for (; _decoded <= index; ++_decoded) {
      const ogg_packet packet = PacketAt(HeaderCount + _decoded);
      // Once set, it stays set: a damaged packet then leaves the previous picture on show.
      _hasPicture |= th_decode_packetin(_decoder, &packet, nullptr) == 0;
    }
    Bitmap picture(static_cast<int>(_info.pic_width), static_cast<int>(_info.pic_height));
    if (_hasPicture) Convert(picture);
    return picture;
  }

 private:
  ogg_packet PacketAt(int index) {
    // Points into _packets without copying, so the result must not outlive them.
    return {
        .packet = _packets[index].data(), .bytes = std::ssize(_packets[index]), .b_o_s = index == 0, .granulepos = -1};
  }

  void Convert(Bitmap& picture) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_decoder, planes);
    // Chroma is halved across except in 4:4:4, and halved down only in 4:2:0, where pixel (101,
    // 51) reads chroma (50, 25).
    const int shiftX = _info.pixel_fmt != TH_PF_444;
    const int shiftY = _info.pixel_fmt == TH_PF_420;
    // The visible picture may be a part of the coded frame, so reading starts at its offset.
    const auto left = static_cast<int>(_info.pic_x);
    const auto top = static_cast<int>(_info.pic_y);
    std::uint8_t* out = picture.Pixels.data();
    for (int y = top; y < top + picture.Height; ++y) {
      const std::ptrdiff_t row = y;
      const unsigned char* luma = planes[0].data + row * planes[0].stride;
      const unsigned char* blue = planes[1].data + (row >> shiftY) * planes[1].stride;
      const unsigned char* red = planes[2].data + (row >> shiftY) * planes[2].stride;
      for (int x = left; x < left + picture.Width; ++x, out += BytesPerPixel(PixelFormat::Rgba))
        StorePixel(luma[x], blue[x >> shiftX], red[x >> shiftX], out);
    }
  }

  std::vector<Packet> _packets;
  th_info _info;
  th_dec_ctx* _decoder = nullptr;
  int _decoded = 0;
  bool _hasPicture = false;
};

}  // namespace

std::expected<std::unique_ptr<VideoStream>, std::string> VideoStream::Open(std::string_view bytes) {
  auto stream = std::make_unique<TheoraStream>(ReadPackets(bytes));
  if (!stream->ReadHeaders()) return std::unexpected("not a playable Ogg Theora video");
  return stream;
}

}  // namespace corvane::engine
