#pragma once
// A seeded mutator for text inputs: byte flips, cuts, repeats, and pieces known to break readers
// (numbers beyond int and double, stray quotes and brackets, deep nesting, odd whitespace, bad
// UTF-8). The same seed gives the same cases, so a failure names its case.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace reliability {

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  // One to four changes of text.
  std::string Mutate(std::string text) {
    for (int n = Pick(4) + 1; n > 0; --n) text = Change(std::move(text));
    return text;
  }

 private:
  std::string Change(std::string text) {
    static const std::vector<std::string> kPieces = {"1e309",
                                                     "-1e309",
                                                     "1e-400",
                                                     "2147483648",
                                                     "-2147483649",
                                                     "99999999999999999999",
                                                     "-0",
                                                     "0x10",
                                                     "NaN",
                                                     "Infinity",
                                                     "\"",
                                                     "\\",
                                                     "{",
                                                     "}",
                                                     "[",
                                                     "]",
                                                     ",",
                                                     ":",
                                                     "null",
                                                     "true",
                                                     "\"\"",
                                                     "\v",
                                                     "\f",
                                                     "\r",
                                                     "\t",
                                                     "\0",
                                                     "\xff",
                                                     "\xc3",
                                                     "\xed\xa0\x80",
                                                     "//",
                                                     "/*",
                                                     "#",
                                                     "_",
                                                     "__",
                                                     "-5",
                                                     "100000000",
                                                     std::string(300, '['),
                                                     std::string(2000, 'x'),
                                                     "\"\\u0000\"",
                                                     "\"\\ud800\""};
    const int size = static_cast<int>(text.size());
    const int at = size ? Pick(size + 1) : 0;
    switch (Pick(6)) {
      case 0:  // flip a byte
        if (size) text[Pick(size)] = static_cast<char>(Pick(256));
        return text;
      case 1:  // cut a piece out
        return text.erase(at, static_cast<size_t>(Pick(64)));
      case 2:  // end early
        return text.substr(0, at);
      case 3:  // repeat a piece
        return text.insert(at, text.substr(at, static_cast<size_t>(Pick(32))));
      default: {  // a piece known to break readers, often over a number or a word
        std::string piece = kPieces[Pick(static_cast<int>(kPieces.size()))];
        size_t word = 0;
        while (at + word < text.size() && std::isalnum(static_cast<unsigned char>(text[at + word]))) ++word;
        return text.replace(at, Pick(2) ? word : 0, piece);
      }
    }
  }

  std::mt19937 random_;
};

}  // namespace reliability
