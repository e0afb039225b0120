#include "engine/platform/text_entry.h"

#include <gtest/gtest.h>

namespace engine::Platform {
namespace {

TEST(TextEntry, TypingErasingAndSubmittingReachTheTextWholeCharactersAtATime) {
  StopTextEntry();
  TypeText("lost");  // no entry open
  StartTextEntry();
  TypeText("하트");
  EraseText();  // the last Hangul syllable, all three bytes of it
  TypeText("!");
  SubmitText();
  TextEdits edits = TakeTextEdits();
  EXPECT_EQ(edits.typed, "하!");
  EXPECT_TRUE(edits.submitted);
  EXPECT_EQ(ApplyTextEdits("cat", edits, 40), "cat하!");

  EraseText();
  EraseText();  // nothing typed yet: these erase the text that was there
  EXPECT_EQ(ApplyTextEdits("ab하", TakeTextEdits(), 40), "a");
  StopTextEntry();
}

TEST(TextEntry, TypingStopsAtTheLimitAndAtControlCharacters) {
  struct Case {
    std::string text, typed;
    size_t limit;
    std::string after;
  } cases[] = {
      {"abc", "defg", 5, "abcde"},
      {"ab", "하", 4, "ab"},  // a character that would not fit whole is left out
      {"", "a\tb", 10, "a"},
      {"", "a\xe1", 10, "a"},  // a character cut short
  };
  for (const Case& c : cases) {
    TextEdits edits;
    edits.typed = c.typed;
    EXPECT_EQ(ApplyTextEdits(c.text, edits, c.limit), c.after) << c.typed;
  }
}

}  // namespace
}  // namespace engine::Platform
