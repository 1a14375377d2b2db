#pragma once

#include "support/json_matchers.h"
#include "support/test_backend.h"

namespace corvane::test {

/// The account area alone, on the small collections beside this file.
inline server::ServerOptions SmallWorld(void (*extend)(server::Registry&) = nullptr) {
  return {
      .ContentFolder = CORVANE_SOURCE_DIR "/tests/server/fixtures/collections", .Areas = {"account"}, .Extend = extend};
}

}  // namespace corvane::test
