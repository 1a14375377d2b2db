/*
 * Checks that the assets a scene names can be read before the scene loads, spread over frames, and
 * that they are let go at the right time. Notes are small text files; a Pinboard pins one as it
 * wakes, and the function registered for its field lets the scene manager read the same note
 * early. The tests count the notes still held, by the reading or by a scene.
 */
#include <gmock/gmock.h>

#include "engine/assets/catalogue.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "platform/files.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace engine;

struct Note {
  static std::expected<Note, std::string> Load(const std::filesystem::path& file) {
    return Note{platform::ReadFile(file).value_or("")};
  }

  std::string Text;
};

CORVANE_ASSET_LOADER(Note, "notes", ".txt");

/// Pins the note that it names as it wakes.
struct Pinboard : Component {
  static void Describe(Fields<Pinboard>& f) { f("note", &Pinboard::Name); }
  void Awake() override { Pinned = Assets().LoadNow<Note>(Name); }

  std::string Name;
  std::shared_ptr<const Note> Pinned;
};

CORVANE_COMPONENT(Pinboard);

// The pointer returned keeps the note loaded while it's held. A note that can't be loaded gives
// null instead of an error, so the reading goes on with the next.
std::shared_ptr<const void> ReadNoteAhead(const Json& value) {
  try {
    return Assets().LoadNow<Note>(value.as_string());
  } catch (const AssetError&) {
    return nullptr;
  }
}

// Registers as the program starts; the variable exists only to make the call. The names have to
// match the component and the field in its Describe.
[[maybe_unused]] const bool NoteIsReadAhead = SceneManager::AddAssetField("Pinboard", "note", &ReadNoteAhead);

class ReadAheadTest : public testing::Test, public TestAssets, public TestEngine {
 protected:
  ReadAheadTest() {
    Write("notes/a.txt", "a");
    Write("notes/b.txt", "b");
    Write("notes/c.txt", "c");
    Write("scenes/Board.xml", "<Scene><Pinboard note='a'/><Pinboard note='b'/><Pinboard note='c'/></Scene>");
    Write("scenes/Faulty.xml", "<Scene><Pinboard note='missing'/><Pinboard note='a'/></Scene>");
    Write("scenes/Empty.xml", "<Scene/>");
  }

  /// The notes held after the frames, by the reading ahead or by a scene.
  size_t NotesHeldAfter(int frames) {
    Frames(frames);
    // Drops what nobody holds, so the count shows only what is in use.
    Assets().ReleaseUnused();
    return Assets().LoadedCount<Note>();
  }
};

TEST_F(ReadAheadTest, TheAssetsThatASceneNamesAreReadOneAFrameAndHeldUntilItLoads) {
  Scenes().ReadAhead("Board").Forget();
  EXPECT_EQ(Assets().LoadedCount<Note>(), 0u) << "nothing is read in the frame that asks";
  EXPECT_EQ(NotesHeldAfter(1), 1u);
  EXPECT_EQ(NotesHeldAfter(1), 2u);
  EXPECT_EQ(NotesHeldAfter(5), 3u);

  const Ref<Scene> board = Scenes().LoadNow("Board");
  EXPECT_EQ(board->FindComponent<Pinboard>()->Pinned->Text, "a");
  Scenes().UnloadNow(*board);
  EXPECT_EQ(NotesHeldAfter(1), 0u) << "the scene once built holds what it uses, and the reading ahead no longer does";
}

TEST_F(ReadAheadTest, ALoadOrAnotherReadingStopsTheReadingAndLetsGoOfWhatItRead) {
  Scenes().ReadAhead("Board").Forget();
  EXPECT_EQ(NotesHeldAfter(1), 1u);
  Scenes().LoadNow("Empty");
  EXPECT_EQ(NotesHeldAfter(1), 2u) << "another scene's load leaves the reading for this one";
  Scenes().LoadNow("Board");
  Scenes().LoadNow("Empty");
  // a and b were read ahead, Board's load fetched c, and Empty then replaced Board, so nothing
  // holds a note.
  EXPECT_EQ(NotesHeldAfter(5), 0u) << "the scene read the rest itself, and nothing reads on";

  Scenes().ReadAhead("Board").Forget();
  EXPECT_EQ(NotesHeldAfter(2), 2u);
  Scenes().ReadAhead("Empty").Forget();
  // Empty names no notes, so its reading only ends the one for Board.
  EXPECT_EQ(NotesHeldAfter(5), 0u);
}

TEST_F(ReadAheadTest, WhatCannotBeReadIsLeftToTheSceneAndTheRestIsRead) {
  Scenes().ReadAhead("Faulty").Forget();
  EXPECT_EQ(NotesHeldAfter(5), 1u);
  const Ref<Scene> faulty = Scenes().LoadNow("Faulty");
  // The second board; the first names a note that doesn't exist.
  EXPECT_EQ(Scenes().FindComponents<Pinboard>().back()->Pinned->Text, "a");
  Scenes().UnloadNow(*faulty);
  EXPECT_EQ(NotesHeldAfter(1), 0u);
}

}  // namespace
}  // namespace corvane::test
