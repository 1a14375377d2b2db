/*
 * Runs a table of driver version strings through the static ShaderLevelOf, where 0 means unknown.
 */
#include "engine/render/device_info.h"

#include <gtest/gtest.h>

namespace corvane::engine {
namespace {

TEST(DeviceInfoTest, TheShaderLevelFollowsTheGraphicsVersionAndIsUnknownForAnythingElse) {
  // The minor number is required: "OpenGL ES 3.0 Mesa 23.2.1" gives 35, but "OpenGL ES 3" gives 0.
  for (const auto& [version, level] :
       {std::pair{"OpenGL ES 3.0 Mesa 23.2.1", 35}, std::pair{"OpenGL ES 3.1 V@415.0", 45},
        std::pair{"OpenGL ES 3.2 Mesa 24.0.5", 50}, std::pair{"OpenGL ES 2.0", 30}, std::pair{"", 0},
        std::pair{"4.6 (Core Profile) Mesa", 0}, std::pair{"OpenGL ES x.y", 0}, std::pair{"OpenGL ES 3", 0}}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(DeviceInfo::ShaderLevelOf(version), level);
  }
}

}  // namespace
}  // namespace corvane::engine
