/*
 * Checks the editing rules behind a text field on the editor alone, without a window or an engine:
 * what an insert keeps, and how far a step reaches.
 */
#include "engine/ui/text_editor.h"

#include <gtest/gtest.h>

namespace corvane::engine {
namespace {

using Step = TextEditor::Step;

TEST(TextEditor, PastesWhatFitsOnOneLineAndNeverHalfAnEmoji) {
  TextEditor editor;
  editor.Limit = 5;
  editor.Insert("a\r\nb\x07😀😀");
  // The line break becomes one space and the control character is dropped. An emoji counts as two
  // towards the limit, so 3 + 2 fills it and the second is left out whole.
  EXPECT_EQ(editor.Text(), "a b😀");
  editor.MoveTo(1);
  editor.MoveTo(3, true);
  // Replacing the two selected characters frees two places, so z is cut off.
  editor.Insert("xyz");
  EXPECT_EQ(editor.Text(), "axy😀");
}

TEST(TextEditor, ARefusedCharacterLeavesTheSelection) {
  TextEditor editor;
  editor.Validate = [](const std::string&, int, char32_t character) { return character == U'!' ? U'\0' : character; };
  editor.Insert("a!b");
  // A validator refuses a character by returning zero. With nothing left to insert, the selection
  // must not be erased either.
  editor.SelectAll();
  editor.Insert("!");
  EXPECT_EQ(editor.SelectedText(), "ab");
}

TEST(TextEditor, StepsOverWholeClustersAndWords) {
  TextEditor editor;
  editor.SetText("one two e\u0301👩\u200D🚀");
  // The woman, the joiner and the rocket are one cluster and go together.
  editor.Erase(-1, Step::Character);
  EXPECT_EQ(editor.Text(), "one two e\u0301");
  editor.Move(-1, Step::Character, false);
  editor.Erase(-1, Step::Word);
  editor.Erase(1, Step::Character);
  // The first of these erases the letter with its accent; this one is at the end and changes
  // nothing.
  editor.Erase(1, Step::Character);
  EXPECT_EQ(editor.Text(), "one ");
}

}  // namespace
}  // namespace corvane::engine
