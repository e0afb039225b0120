/*
 * Loads the service configuration from a JSON file over a set of defaults, replacing a default
 * only with a value that passes its checks. The attribution, ads and review sections are read
 * independently, so a bad value costs only itself and a malformed section only that section.
 * Problems are logged as warnings and not passed to the caller; an unreadable or unparsable file
 * gives the defaults throughout. Attribution members are checked for type alone, while ad ids and
 * store addresses must also match a form.
 */
#include "services/service_config.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/regular_file.h"

namespace services {

namespace {

// Reads one optional member; false (and a log line) when it has the wrong type.
template <class T>
bool ReadMember(const nlohmann::json& object, const char* key, T& out, const std::string& where) {
  // A missing member counts as success and leaves out as it was, so the caller's default stands.
  auto it = object.find(key);
  if (it == object.end()) return true;
  try {
    // get throws before the assignment happens, so a wrong type leaves out unchanged too.
    out = it->get<T>();
    return true;
  } catch (const nlohmann::json::exception&) {
    engine::Log::Warning(where + ": \"" + key + "\" has the wrong type; using the default");
    return false;
  }
}

// The forms of the values, checked a character at a time: a regular expression's matcher
// recurses once per character and a long enough value overflows the stack.
bool AllOf(std::string_view text, std::size_t length, int (*isPart)(int)) {
  if (text.size() != length) return false;
  // The ctype functions take only unsigned char values or EOF; a negative plain char would be
  // undefined behaviour.
  for (unsigned char c : text)
    if (!isPart(c)) return false;
  return true;
}
int IsKeyPart(int c) { return std::isalnum(c) || c == '-'; }
int IsLowerHex(int c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }
bool SdkKey(std::string_view t) { return AllOf(t, 86, IsKeyPart); }
bool LowerHex16(std::string_view t) { return AllOf(t, 16, IsLowerHex); }
// Takes hexadecimal letters in either case, unlike LowerHex16.
bool Hex32(std::string_view t) { return AllOf(t, 32, std::isxdigit); }
// ca-app-pub-, 16 digits, / and 10 digits
bool AdMobUnit(std::string_view t) {
  // The 27 is 16 digits, the slash and 10 digits. With the 11 characters of the start the whole is
  // 38 long and the slash sits at index 27. The size is tested first, which keeps the later index
  // and substrings in range.
  constexpr std::string_view kStart = "ca-app-pub-";
  return t.size() == kStart.size() + 27 && t.starts_with(kStart) &&
         AllOf(t.substr(kStart.size(), 16), 16, std::isdigit) && t[kStart.size() + 16] == '/' &&
         AllOf(t.substr(kStart.size() + 17), 10, std::isdigit);
}

// An https address of sane length with no space, control character, quote or angle bracket.
bool IsStoreAddress(std::string_view url) {
  constexpr std::string_view kStart = "https://";
  constexpr std::size_t kLongest = 2048;
  // The bare scheme with nothing after it is refused.
  if (!url.starts_with(kStart) || url.size() == kStart.size() || url.size() > kLongest) return false;
  // As unsigned values, bytes of 0x80 and up pass; as negative chars they would fall below the
  // space and be refused.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f || c == '"' || c == '<' || c == '>') return false;
  return true;
}

// One row per ad value: its JSON key, the field it fills, its check, and the wording of the form
// for the warning. The member pointer lets a single loop fill different fields.
struct AdValue {
  const char* key;
  std::string AdsConfig::*member;
  bool (*valid)(std::string_view);
  const char* form;
};

// Keys are matched exactly as spelled here, capitals included, so renaming one makes existing
// files lose that value.
const AdValue kAdValues[] = {
    {"sdkKey", &AdsConfig::sdkKey, SdkKey, "86 letters, digits and hyphens"},
    {"bannerAdUnitId", &AdsConfig::bannerAdUnitId, LowerHex16, "16 lowercase hexadecimal digits"},
    {"InterstiAdUnitId", &AdsConfig::InterstiAdUnitId, LowerHex16, "16 lowercase hexadecimal digits"},
    {"rewardAdUnitId", &AdsConfig::rewardAdUnitId, LowerHex16, "16 lowercase hexadecimal digits"},
    {"unitId_banner", &AdsConfig::unitId_banner, AdMobUnit, "ca-app-pub-, 16 digits, / and 10 digits"},
    {"unitId_intertial", &AdsConfig::unitId_intertial, AdMobUnit, "ca-app-pub-, 16 digits, / and 10 digits"},
    {"unitId_reward", &AdsConfig::unitId_reward, AdMobUnit, "ca-app-pub-, 16 digits, / and 10 digits"},
    {"testDeviceId", &AdsConfig::testDeviceId, Hex32, "32 hexadecimal digits"},
};

void ReadStorePages(const nlohmann::json& review, ReviewConfig& out, const std::string& where) {
  auto pages = review.find("storePages");
  if (pages == review.end()) return;
  if (!pages->is_object()) {
    engine::Log::Warning(where + ": review.storePages is not an object; no platform has a store page");
    return;
  }
  for (const auto& [platform, value] : pages->items()) {
    std::string url;
    // get would throw on another type, so url stays empty then and the test below reports it.
    if (value.is_string()) url = value.get<std::string>();
    if (!value.is_string() || (!url.empty() && !IsStoreAddress(url))) {
      engine::Log::Warning(where + ": review.storePages." + platform + " must be an https address or \"\"; " +
                           platform + " has no store page");
      url.clear();
    }
    // A refused or empty address is still stored. The empty entry matters: it makes StorePage
    // answer "" for that platform, where a missing android entry would fall back to REVIEW_URL.
    out.storePages[platform] = url;
  }
}

void ReadAds(const nlohmann::json& ads, AdsConfig& out, const std::string& where) {
  for (const AdValue& value : kAdValues) {
    // Read into a local first, so that a value of the wrong form never reaches the configuration.
    std::string text;
    if (!ReadMember(ads, value.key, text, where)) continue;
    // An empty value means not set and gives no warning.
    if (text.empty()) continue;
    if (!value.valid(text)) {
      engine::Log::Warning(where + ": ads." + value.key + " must be " + value.form + "; that ad unit stays empty");
      continue;
    }
    out.*value.member = text;
  }
}

}  // namespace

std::string ReviewConfig::StorePage(std::string_view platform) const {
  // An entry wins even when it is empty. Without one, android gets REVIEW_URL and another
  // platform, such as "ios", gets an empty string.
  if (auto page = storePages.find(std::string(platform)); page != storePages.end()) return page->second;
  return platform == "android" ? REVIEW_URL : "";
}

ServiceConfig LoadServiceConfig(const std::filesystem::path& file) {
  ServiceConfig config;
  const std::string where = file.string();
  engine::FileRead read = engine::ReadRegularFile(file, kMostConfigBytes);
  if (read.status != engine::FileRead::Status::Ok) {
    engine::Log::Warning(where + ": cannot read the service configuration" +
                         (read.error.empty() ? "" : " (" + read.error + ")") + "; outside services use their defaults");
    return config;
  }
  // The arguments mean no callback, no exceptions and comments allowed. Malformed text therefore
  // comes back as a discarded value, tested next, and not as a throw.
  nlohmann::json doc = nlohmann::json::parse(read.text, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Warning(where +
                         ": the service configuration is not a JSON object; outside services use their defaults");
    return config;
  }
  auto attribution = doc.find("attribution");
  if (attribution != doc.end()) {
    if (!attribution->is_object()) {
      engine::Log::Warning(where + ": \"attribution\" is not an object; using the defaults");
    } else {
      AttributionConfig& a = config.attribution;
      // The results are ignored on purpose: ReadMember has logged a wrong type and kept the
      // default, and the other members are still worth reading.
      ReadMember(*attribution, "appToken", a.appToken, where);
      ReadMember(*attribution, "environment", a.environment, where);
      ReadMember(*attribution, "logLevel", a.logLevel, where);
      ReadMember(*attribution, "sendInBackground", a.sendInBackground, where);
    }
  }
  auto ads = doc.find("ads");
  if (ads != doc.end()) {
    if (!ads->is_object())
      engine::Log::Warning(where + ": \"ads\" is not an object; ads run without unit ids");
    else
      ReadAds(*ads, config.ads, where);
  }
  auto review = doc.find("review");
  // An absent section passes both branches without a warning; the else branch catches one that is
  // present but not an object.
  if (review != doc.end() && review->is_object()) {
    std::string url;
    // An empty REVIEW_URL is skipped quietly, leaving the default in place.
    if (ReadMember(*review, "REVIEW_URL", url, where) && !url.empty()) {
      if (IsStoreAddress(url))
        config.review.REVIEW_URL = url;
      else
        engine::Log::Warning(where +
                             ": review.REVIEW_URL must be an https address of up to 2048 characters without spaces; "
                             "the store link stays off");
    }
    // Runs whether or not REVIEW_URL was accepted, so a bad address there does not cost the pages
    // of the single platforms.
    ReadStorePages(*review, config.review, where);
  } else if (review != doc.end()) {
    engine::Log::Warning(where + ": \"review\" is not an object; the store link stays off");
  }
  return config;
}

}  // namespace services
