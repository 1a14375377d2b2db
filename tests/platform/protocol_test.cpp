#include "platform/backend/protocol.h"

#include <gmock/gmock.h>

namespace corvane::platform {
namespace {

// A number beyond a double's range is read as infinity. The frame written from it must still be one that reads.
TEST(ProtocolTest, NumbersBeyondRangeStillWriteFramesThatRead) {
  const auto push = ReadServerFrame(R"({"type":"Message","class":".ScriptMessage","data":{"power":9999999e998}})");
  ASSERT_TRUE(push.has_value());
  const auto pushAgain = ReadServerFrame(WriteFrame(*push));
  ASSERT_TRUE(pushAgain.has_value());
  EXPECT_TRUE(std::get<BackendMessage>(*pushAgain).Data.at("power").is_null());

  const auto request = ReadRequestFrame(R"({"type":"LogEventRequest","requestId":"4","data":{"count":-1e400}})");
  ASSERT_TRUE(request.has_value());
  const auto requestAgain = ReadRequestFrame(WriteFrame(*request));
  ASSERT_TRUE(requestAgain.has_value());
  EXPECT_EQ(requestAgain->RequestId, "4");
}

}  // namespace
}  // namespace corvane::platform
