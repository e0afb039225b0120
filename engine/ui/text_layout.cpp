/*
 * Lays out styled runs in three steps: MakeAtoms cuts them into measured words, spaces and breaks,
 * BreakLines distributes these over lines, and Place works out heights, drops lines that don't fit
 * and sets positions. Each step reads what the one before left in atoms_ or lines_, so the order
 * is fixed. BestFitSize repeats the whole layout at different sizes and looks only at its fits
 * flag.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Slack for rounding, so text exactly as wide or high as the rect still fits.
constexpr float kEpsilon = 0.01f;

// A word, a stretch of spaces, or a line break, of one run.
struct Atom {
  int run = -1;  // -1: line break
  // A view into the run's text, so the runs must outlive the layout pass.
  std::string_view text;
  bool space = false;
  float width = 0;
  float size = 0;
};

// Width includes trailing spaces; Place subtracts them when it aligns the line.
struct Line {
  std::vector<Atom> atoms;
  float width = 0;
  bool wrapped = false;  // began at a wrap point rather than at a line break
};

// Counts the lead byte and the UTF-8 continuation bytes (10xxxxxx) after it: 2 for the bytes C3
// A9. The result is at least 1, so callers always advance.
size_t CodePointLength(std::string_view s, size_t at) {
  size_t n = 1;
  while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
  return n;
}

class Layouter {
 public:
  Layouter(const std::vector<RichRun>& runs, const TextSettings& s, FontMetrics& m) : runs_(runs), s_(s), m_(m) {
    wrap_ = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    // An infinite width means no comparison ever asks for a wrap. A negative rect width counts as
    // 0, which puts each visible character on its own line.
    maxWidth_ = wrap_ ? std::max(0.0f, s.rect.width) : std::numeric_limits<float>::infinity();
  }

  TextLayout Run() {
    TextLayout out;
    out.fontSize = s_.fontSize;
    MakeAtoms();
    // Empty text returns with no lines, zero extent and fits still true.
    if (atoms_.empty()) return out;
    BreakLines();
    Place(out);
    return out;
  }

 private:
  // A size tag beats the label's size, so best fit does not shrink text inside one.
  float SizeOf(int run) const { return runs_[run].size > 0 ? runs_[run].size : s_.fontSize; }
  bool Bold(int run) const { return s_.bold || runs_[run].bold; }
  bool Italic(int run) const { return s_.italic || runs_[run].italic; }
  float Measure(int run, std::string_view text) const {
    return m_.Width(s_.font, SizeOf(run), Bold(run), Italic(run), text);
  }

  void MakeAtoms() {
    for (int r = 0; r < static_cast<int>(runs_.size()); ++r) {
      const RichRun& run = runs_[r];
      if (run.lineBreak) {
        atoms_.push_back({});
        continue;
      }
      std::string_view t = run.text;
      size_t i = 0;
      while (i < t.size()) {
        bool space = t[i] == ' ' || t[i] == '\t';
        // "Hi  there" becomes "Hi", two spaces, "there". Atoms never cross runs, so a word whose
        // style changes midway is several atoms.
        size_t j = i;
        while (j < t.size() && (t[j] == ' ' || t[j] == '\t') == space) ++j;
        Atom a{r, t.substr(i, j - i), space, 0, SizeOf(r)};
        a.width = Measure(r, a.text);
        atoms_.push_back(a);
        i = j;
      }
    }
  }

  void Append(const Atom& a) {
    Line& line = lines_.back();
    line.atoms.push_back(a);
    line.width += a.width;
  }

  void NewLine(bool wrapped) {
    lines_.emplace_back();
    lines_.back().wrapped = wrapped;
  }

  // Places one word (atoms [w0, w1)) after the pending spaces [s0, w0).
  void PlaceWord(size_t s0, size_t w0, size_t w1) {
    float spaceWidth = 0, wordWidth = 0;
    for (size_t k = s0; k < w0; ++k) spaceWidth += atoms_[k].width;
    for (size_t k = w0; k < w1; ++k) wordWidth += atoms_[k].width;
    Line* line = &lines_.back();
    // Spaces at the start of the text or after a line break are kept as an indent; at the start of
    // a wrapped line they are dropped.
    bool keepSpaces = !line->atoms.empty() || !line->wrapped;
    float needed = (keepSpaces ? spaceWidth : 0) + wordWidth;
    // With a limit of 100, a line at 60, spaces of 5 and a word of 40 need 105, so the word wraps
    // and the spaces vanish. A line without atoms is not left behind empty.
    if (!line->atoms.empty() && line->width + needed > maxWidth_ + kEpsilon) {
      NewLine(true);
      // Adding a line can move the vector's storage, so the pointer must be taken again.
      line = &lines_.back();
      keepSpaces = false;
    }
    if (keepSpaces)
      for (size_t k = s0; k < w0; ++k) Append(atoms_[k]);
    if (line->width + wordWidth <= maxWidth_ + kEpsilon) {
      for (size_t k = w0; k < w1; ++k) Append(atoms_[k]);
      return;
    }
    // The word is wider than a line: break it between characters.
    for (size_t k = w0; k < w1; ++k) {
      const Atom& a = atoms_[k];
      size_t start = 0, i = 0;
      float pieceWidth = 0;
      while (i < a.text.size()) {
        size_t n = CodePointLength(a.text, i);
        float w = Measure(a.run, a.text.substr(i, n));
        // Breaks only when the line already holds something; otherwise a character wider than the
        // rect would open new lines forever. At width 25 with characters of 10, "abcde" becomes
        // "ab", "cd", "e".
        if (lines_.back().width + pieceWidth + w > maxWidth_ + kEpsilon &&
            (pieceWidth > 0 || !lines_.back().atoms.empty())) {
          if (pieceWidth > 0) Append({a.run, a.text.substr(start, i - start), false, pieceWidth, a.size});
          NewLine(true);
          // Makes fits false, so best fit prefers a smaller size that keeps words whole.
          brokeWord_ = true;
          start = i;
          pieceWidth = 0;
        }
        pieceWidth += w;
        i += n;
      }
      // The rest stays on the open line, where the word's next atom or the next word continues.
      if (pieceWidth > 0) Append({a.run, a.text.substr(start), false, pieceWidth, a.size});
    }
  }

  void BreakLines() {
    NewLine(false);
    size_t i = 0, n = atoms_.size();
    while (i < n) {
      if (atoms_[i].run < 0) {
        // Adds a line even with nothing after it, so "a\n" counts two lines.
        NewLine(false);
        ++i;
        continue;
      }
      size_t s0 = i;
      while (i < n && atoms_[i].run >= 0 && atoms_[i].space) ++i;
      // Collects the word across runs: "<b>Hel</b>lo" is two atoms but wraps as one word.
      size_t w0 = i;
      while (i < n && atoms_[i].run >= 0 && !atoms_[i].space) ++i;
      if (w0 == i) {  // spaces before a break or the end
        if (!lines_.back().wrapped || !lines_.back().atoms.empty())
          for (size_t k = s0; k < w0; ++k) Append(atoms_[k]);
        continue;
      }
      PlaceWord(s0, w0, i);
    }
  }

  void Place(TextLayout& out) {
    struct Metrics {
      float width, height, ascent;
    };
    std::vector<Metrics> metrics;
    float maxLineWidth = 0;
    for (const Line& line : lines_) {
      float size = 0;
      for (const Atom& a : line.atoms) size = std::max(size, a.size);
      // A line without atoms takes its height from the label's size.
      if (size == 0) size = s_.fontSize;
      float width = line.width;
      // Trailing spaces don't count, so centred and right-aligned lines line up by their visible
      // text.
      for (auto it = line.atoms.rbegin(); it != line.atoms.rend() && it->space; ++it) width -= it->width;
      metrics.push_back({width, m_.LineHeight(s_.font, size), m_.Ascent(s_.font, size)});
      maxLineWidth = std::max(maxLineWidth, width);
    }
    auto heightOf = [&](size_t count) {
      float h = 0;
      // Line spacing applies between lines but not after the last: three lines of 20 at spacing
      // 1.5 make 30 + 30 + 20 = 80.
      for (size_t k = 0; k < count; ++k) h += k + 1 < count ? metrics[k].height * s_.lineSpacing : metrics[k].height;
      return h;
    };
    float fullHeight = heightOf(lines_.size());
    // Uses the height before truncation, so best fit can't pass a size by cutting lines off, and
    // checks the width even when wrapping is off.
    out.fits = !brokeWord_ && maxLineWidth <= s_.rect.width + kEpsilon && fullHeight <= s_.rect.height + kEpsilon;
    size_t shown = lines_.size();
    if (s_.verticalOverflow == VerticalWrapMode::Truncate)
      while (shown > 1 && heightOf(shown) > s_.rect.height + kEpsilon) --shown;
    float shownHeight = heightOf(shown);
    out.lineCount = static_cast<int>(shown);
    float fx = AnchorFractionX(s_.alignment), fy = AnchorFractionY(s_.alignment);
    // fy is the share of free height left above the block: 100 high with 40 of text and 0.5 starts
    // 30 below the top.
    float top = s_.rect.yMax() - (s_.rect.height - shownHeight) * fy;
    float widest = 0;
    for (size_t k = 0; k < shown; ++k) {
      const Line& line = lines_[k];
      widest = std::max(widest, metrics[k].width);
      float x = s_.rect.x + (s_.rect.width - metrics[k].width) * fx;
      // Runs of different sizes share one baseline, set by the ascent of the line's largest size.
      float baseline = top - metrics[k].ascent;
      PlacedRun* current = nullptr;
      int currentRun = -1;
      for (const Atom& a : line.atoms) {
        // Neighbouring atoms of one run merge into one placed run. The pointer into out.runs is
        // replaced whenever an element is added, so it never goes stale.
        if (a.run != currentRun) {
          const RichRun& rich = runs_[a.run];
          PlacedRun& placed = out.runs.emplace_back();
          placed.size = a.size;
          placed.bold = Bold(a.run);
          placed.italic = Italic(a.run);
          placed.hasColor = rich.hasColor;
          placed.color = rich.color;
          placed.baseline = {x, baseline};
          current = &placed;
          currentRun = a.run;
        }
        current->text.append(a.text);
        current->width += a.width;
        x += a.width;
      }
      top -= metrics[k].height * s_.lineSpacing;
    }
    // Covers only the lines shown, not truncated ones.
    out.extent = {widest, shownHeight};
  }

  const std::vector<RichRun>& runs_;
  const TextSettings& s_;
  FontMetrics& m_;
  bool wrap_ = true;
  float maxWidth_ = 0;
  bool brokeWord_ = false;
  std::vector<Atom> atoms_;
  std::vector<Line> lines_;
};

}  // namespace

TextLayout LayoutText(const std::vector<RichRun>& runs, const TextSettings& settings, FontMetrics& metrics) {
  return Layouter(runs, settings, metrics).Run();
}

int BestFitSize(const std::vector<RichRun>& runs, TextSettings settings, int minSize, int maxSize,
                FontMetrics& metrics) {
  // Keeps the size at 1 or more and the range non-empty, even if max is below min.
  minSize = std::max(1, minSize);
  maxSize = std::max(minSize, maxSize);
  auto fits = [&](int size) {
    settings.fontSize = static_cast<float>(size);
    return LayoutText(runs, settings, metrics).fits;
  };
  if (fits(maxSize)) return maxSize;
  // Largest fitting size in [lo, hi): lo fits (or is the minimum), hi does not.
  int lo = minSize, hi = maxSize;
  // For 10 to 40 with 22 the largest that fits, it tries 40, 25, 17, 21, 23, 22. This relies on
  // sizes below a fitting one fitting too.
  while (hi - lo > 1) {
    int mid = lo + (hi - lo) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid;
  }
  // If nothing larger fitted, this is the minimum, returned without being tried.
  return lo;
}

}  // namespace engine
