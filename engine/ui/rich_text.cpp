/*
 * Turns marked-up text into styled runs in one pass. Plain characters gather in piece_, open tags
 * sit on stack_, and Flush turns the piece into a run styled by the stack as it is at that moment.
 * So Flush must come before a change to the stack, or text already read would take the new style.
 * Text that fails to parse as a tag goes into the piece like other characters.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

namespace engine {

namespace {

enum class TagKind { Color, Size, Bold, Italic };

// Only the field that belongs to kind is filled in: color for Color, size for Size.
struct OpenTag {
  TagKind kind;
  Color color;
  float size = 0;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes a whole number from 1 to 1000 and nothing after it: "24" passes, "24px" and "1.5" fail. On
// failure *out is left alone.
bool ParseSize(std::string_view text, float* out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0 || value > 1000) return false;
  *out = static_cast<float>(value);
  return true;
}

// Good for one text: Run moves the result out, and stack_ still holds the tags left open.
class Parser {
 public:
  explicit Parser(bool rich) : rich_(rich) {}

  std::vector<RichRun> Run(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
      char c = s[i];
      if (c == '\n') {
        Flush();
        RichRun br;
        br.lineBreak = true;
        runs_.push_back(br);
        ++i;
      } else if (c == '\r') {
        // Dropped, so "\r\n" makes one break.
        ++i;
      } else if (c == '<' && rich_) {
        size_t close = s.find('>', i + 1);
        if (close != std::string_view::npos && Tag(s.substr(i + 1, close - i - 1))) {
          i = close + 1;
        } else {
          // Only the '<' is consumed, so a real tag further on is still found: in "a < b <b>x" the
          // first try reads " b <b" and fails, then <b> is recognised on its own.
          piece_ += '<';  // not a tag: shown as it stands
          ++i;
        }
      } else {
        piece_ += c;
        ++i;
      }
    }
    Flush();
    return std::move(runs_);
  }

 private:
  // Applies a tag's effect; false when it is not one we understand.
  bool Tag(std::string_view tag) {
    if (tag.empty()) return false;
    if (tag[0] == '/') return Close(tag.substr(1));
    OpenTag open;
    if (tag == "b") {
      open.kind = TagKind::Bold;
    } else if (tag == "i") {
      open.kind = TagKind::Italic;
    } else if (tag.starts_with("color=")) {
      open.kind = TagKind::Color;
      std::string_view value = Unquote(tag.substr(6));
      // Failing before Flush and push_back leaves the parser as it was, so the caller can show the
      // tag as text.
      if (!ParseHexColor(value, &open.color)) return false;
    } else if (tag.starts_with("size=")) {
      open.kind = TagKind::Size;
      if (!ParseSize(Unquote(tag.substr(5)), &open.size)) return false;
    } else {
      return false;
    }
    Flush();
    stack_.push_back(open);
    return true;
  }

  bool Close(std::string_view name) {
    TagKind kind;
    if (name == "b")
      kind = TagKind::Bold;
    else if (name == "i")
      kind = TagKind::Italic;
    else if (name == "color")
      kind = TagKind::Color;
    else if (name == "size")
      kind = TagKind::Size;
    else
      return false;
    // Searches from the innermost tag outwards and removes the first of this kind, even from the
    // middle: after "<b><i>x</b>" italic stays on.
    for (size_t k = stack_.size(); k-- > 0;) {
      if (stack_[k].kind == kind) {
        Flush();
        stack_.erase(stack_.begin() + static_cast<long>(k));
        return true;
      }
    }
    return false;  // closes nothing: shown as text
  }

  static std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      return v.substr(1, v.size() - 2);
    return v;
  }

  // Walks from the outermost tag to the innermost, so an inner colour or size overrides an outer
  // one, while bold and italic add up.
  RichRun Style() const {
    RichRun r;
    for (const OpenTag& t : stack_) {
      switch (t.kind) {
        case TagKind::Color:
          r.hasColor = true;
          r.color = t.color;
          break;
        case TagKind::Size:
          r.size = t.size;
          break;
        case TagKind::Bold:
          r.bold = true;
          break;
        case TagKind::Italic:
          r.italic = true;
          break;
      }
    }
    return r;
  }

  void Flush() {
    if (piece_.empty()) return;
    RichRun r = Style();
    if (!runs_.empty()) {
      RichRun& last = runs_.back();
      // Joins equal neighbours: "a<b></b>b" gives one run "ab". A line break is never joined to,
      // so it keeps its text empty.
      if (!last.lineBreak && last.hasColor == r.hasColor && (!r.hasColor || last.color == r.color) &&
          last.size == r.size && last.bold == r.bold && last.italic == r.italic) {
        last.text += piece_;
        piece_.clear();
        return;
      }
    }
    r.text = std::move(piece_);
    // A moved-from string has unspecified contents, so it is emptied before reuse.
    piece_.clear();
    runs_.push_back(std::move(r));
  }

  bool rich_;
  std::vector<OpenTag> stack_;
  std::vector<RichRun> runs_;
  std::string piece_;
};

}  // namespace

bool ParseHexColor(std::string_view text, Color* out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 255 and is replaced only by the 9-character form: "#FF8000" gives 255, 128, 0,
  // 255.
  int v[4] = {0, 0, 0, 255};
  for (size_t k = 0; k * 2 + 1 < text.size(); ++k) {
    int hi = HexDigit(text[1 + k * 2]), lo = HexDigit(text[2 + k * 2]);
    if (hi < 0 || lo < 0) return false;
    v[k] = hi * 16 + lo;
  }
  *out = ToColor(Color32{static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                         static_cast<uint8_t>(v[3])});
  return true;
}

std::vector<RichRun> ParseRichText(std::string_view text, bool richText) { return Parser(richText).Run(text); }

}  // namespace engine
