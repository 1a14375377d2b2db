// Frames as they arrive from a backend or a client: whatever the bytes, reading gives a frame or nothing, and a frame
// that was read survives being written and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/check.h"
#include "platform/backend/protocol.h"

using corvane::fuzz::Check;
using namespace corvane::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto frame = ReadServerFrame(text)) {
    const auto again = ReadServerFrame(WriteFrame(*frame));
    Check(again.has_value() && again->index() == frame->index(), "a frame reads back as the same kind");
    if (const auto* answer = std::get_if<BackendAnswer>(&*frame)) {
      const auto& read = std::get<BackendAnswer>(*again);
      Check(read.RequestId == answer->RequestId && read.HasErrors() == answer->HasErrors(), "an answer reads back");
    }
  }

  if (const auto request = ReadRequestFrame(text)) {
    const auto again = ReadRequestFrame(WriteFrame(*request));
    Check(again.has_value() && again->Type == request->Type && again->RequestId == request->RequestId,
          "a request reads back");
    (void)request->Name();
  }
  return 0;
}
