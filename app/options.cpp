/*
 * Turns the argument list into Options in one pass from left to right, driven by two tables: a
 * switch sets a bool, a value flag runs a setter that checks the text and stores it. Parsing stops
 * at the first error and leaves the options set so far in the result, so a caller must look at
 * error before using them. A flag given twice keeps its last value. HelpText is written apart from
 * the tables, so a new flag needs an entry in both.
 */
#include "app/options.h"

#include <charconv>
#include <functional>
#include <map>
#include <string>

#include "engine/sdl/canvas_fit.h"

namespace app {
namespace {

// The whole text must be the number: "12x" stops at the x and fails, and so do an empty text, a
// leading "+" or space, and a value too large for int. "-3" passes, so range checks are left to
// the caller.
bool ParseInt(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Splits at every colon and keeps empty parts, so "3:" becomes "3" and "", and ParseInt refuses
// the second. "2:5" leaves piece at the caller's 0. On failure out may already be partly filled.
bool ParsePlayTarget(const std::string& text, PlayTarget& out) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t colon = text.find(':', start);
    // At the last part colon is npos; npos - start is still larger than what remains, and substr
    // cuts it to the end of the text.
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  if (!ParseInt(parts[0], out.chapter) || !ParseInt(parts[1], out.stage)) return false;
  if (parts.size() == 3 && !ParseInt(parts[2], out.piece)) return false;
  // A piece of 0 may be written out and means the same as leaving it off; chapters and stages
  // count from 1.
  return out.chapter >= 1 && out.stage >= 1 && out.piece >= 0;
}

using ValueSetter = std::function<std::string(Options&, const std::string&)>;  // error or ""

// Makes the setter for a plain text option. The member pointer is captured by value, as the lambda
// lives on in the table after this call returns. An empty value is refused because an empty string
// in Options stands for "not given": "--data-dir=" is an error, not a request for the default.
ValueSetter Text(std::string Options::*member) {
  return [member](Options& o, const std::string& v) {
    if (v.empty()) return std::string("needs a value");
    o.*member = v;
    return std::string();
  };
}

// Built on the first call and kept, so the iterators ParseOptions takes from separate calls belong
// to the same map. SwitchFlags works the same way.
const std::map<std::string, ValueSetter>& ValueFlags() {
  static const std::map<std::string, ValueSetter> flags = {
      {"--lang",
       [](Options& o, const std::string& v) {
         if (v != "en" && v != "ko") return std::string("must be en or ko");
         o.lang = v;
         return std::string();
       }},
      {"--data-dir", Text(&Options::dataDir)},
      {"--cloud-dir", Text(&Options::cloudDir)},
      {"--assets", Text(&Options::assetsDir)},
      {"--ads",
       [](Options& o, const std::string& v) {
         if (v == "rewarded")
           o.ads = AdsMode::Rewarded;
         else if (v == "house")
           o.ads = AdsMode::House;
         else if (v == "none")
           o.ads = AdsMode::None;
         else if (v == "failing")
           o.ads = AdsMode::Failing;
         else
           return std::string("must be rewarded, house, none or failing");
         return std::string();
       }},
      {"--script", Text(&Options::scriptFile)},
      {"--screenshot-dir", Text(&Options::screenshotDir)},
      {"--scene", Text(&Options::sceneFile)},
      {"--import", Text(&Options::importFile)},
      {"--seed",
       [](Options& o, const std::string& v) {
         unsigned long long n = 0;
         auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
         // Reading into an unsigned type accepts no minus sign, so "-1" is refused, as is a number
         // too large for the type. A seed of 0 is valid and differs from no seed, since the option
         // is an optional.
         if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return std::string("must be a whole number");
         o.seed = n;
         return std::string();
       }},
      {"--window-size",
       [](Options& o, const std::string& v) {
         int w = 0, h = 0;
         // The first x divides the text: "800x600" gives 800 and 600, while "800x600x2" leaves
         // "600x2" for the height, which number refuses because of the rest after 600.
         size_t x = v.find('x');
         auto number = [](std::string_view text, int& out) {
           auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
           return !text.empty() && ec == std::errc() && end == text.data() + text.size();
         };
         // The npos test has to come first: without it x + 1 would wrap round to 0 and a bare
         // "800" would be read as both width and height. The limits are tested last, once w and h
         // hold parsed numbers.
         if (x == std::string::npos || !number(std::string_view(v).substr(0, x), w) ||
             !number(std::string_view(v).substr(x + 1), h) || w < engine::kMinWindowWidth ||
             h < engine::kMinWindowHeight || w > 8192 || h > 8192)
           return "must be WIDTHxHEIGHT, from " + std::to_string(engine::kMinWindowWidth) + "x" +
                  std::to_string(engine::kMinWindowHeight) + " to 8192x8192";
         o.windowSize = std::make_pair(w, h);
         return std::string();
       }},
      {"--play",
       [](Options& o, const std::string& v) {
         // Parsed into a local, so a half-read target never reaches o.play.
         PlayTarget t;
         if (!ParsePlayTarget(v, t)) return std::string("must be CHAPTER:STAGE or CHAPTER:STAGE:PIECE");
         o.play = t;
         return std::string();
       }},
  };
  return flags;
}

const std::map<std::string, bool Options::*>& SwitchFlags() {
  static const std::map<std::string, bool Options::*> flags = {
      {"--headless", &Options::headless},
      {"--check-content", &Options::checkContent},
      {"--frame-stats", &Options::frameStats},
      {"--help", &Options::help},
      {"-h", &Options::help},
      {"--version", &Options::version},
  };
  return flags;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inlineValue;
    // Only arguments starting with "--" are split, and only at the first "=": "--data-dir=/a=b"
    // gives the value "/a=b", while "-h=1" is looked up whole and is unknown.
    if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = flag.substr(eq + 1);
      flag.resize(eq);
    }
    if (auto s = SwitchFlags().find(flag); s != SwitchFlags().end()) {
      // Tests whether a value was written, not what it holds, so "--headless=" is refused too.
      if (inlineValue) {
        result.error = flag + " takes no value";
        return result;
      }
      result.options.*(s->second) = true;
      continue;
    }
    auto v = ValueFlags().find(flag);
    if (v == ValueFlags().end()) {
      result.error = "unknown option " + args[i] + " (try --help)";
      return result;
    }
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      // The next argument is the value whatever it starts with; ++i steps past it so that the loop
      // does not read it as a flag.
      value = args[++i];
    } else {
      result.error = flag + " needs a value";
      return result;
    }
    if (std::string error = v->second(result.options, value); !error.empty()) {
      result.error = flag + " " + error + " (got \"" + value + "\")";
      return result;
    }
  }
  return result;
}

const char* HelpText() {
  return R"(Usage: ravelune [options]

  --lang en|ko            language of the game's texts (default: the system's)
  --data-dir DIR          where progress and settings are kept
                          (default: $XDG_DATA_HOME/ravelune)
  --cloud-dir DIR         folder of the saved-games copy (default: <data dir>/cloud)
  --assets DIR            read the game's content from DIR instead of the shipped assets
  --ads rewarded|house|none|failing
                          ad service: only the rewarded ad fills (the default),
                          every house ad fills, no ad ready, or every load failing
  --headless              no window on screen, no sound; the clock runs in fixed
                          1/30 s steps as fast as possible
  --script FILE           run the commands of FILE (see README, "Running and scripting")
  --screenshot-dir DIR    where the script's shot command writes NAME.png (default: .)
  --seed N                repeatable randomness
  --play CHAPTER:STAGE[:PIECE]
                          open that puzzle directly
  --import FILE           open the workshop with a picture (PNG, JPEG) or a puzzle code file
  --window-size WxH       open the window at W x H points (default: as it was left,
                          or 480x780)
  --check-content         check the content files, report problems, exit
  --frame-stats           every 10 s, log the frame rate and the work per frame
  --scene FILE            show the scene file FILE instead of the game
  --version               the game's version
  --help                  this text
)";
}

}  // namespace app
