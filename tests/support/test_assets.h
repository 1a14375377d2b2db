#pragma once

#include <string_view>

#include "engine/assets/resources.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace corvane::test {

/// Asset files of a test's own, found before the packaged ones while this lives.
class TestAssets {
 public:
  void Write(std::string_view path, std::string_view bytes) const {
    platform::WriteFileAtomically(_folder / path, bytes);
  }

 private:
  platform::TemporaryFolder _folder;
  engine::Resources::Overlay _overlay{_folder.Path()};
};

}  // namespace corvane::test
