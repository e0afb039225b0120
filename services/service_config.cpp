#include "services/service_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/log.h"

namespace services {

namespace {

// Reads one optional member; false (and a log line) when it has the wrong type.
template <class T>
bool ReadMember(const nlohmann::json& object, const char* key, T& out, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  try {
    out = it->get<T>();
    return true;
  } catch (const nlohmann::json::exception&) {
    engine::Log::Warning(where + ": \"" + key + "\" has the wrong type; using the default");
    return false;
  }
}

struct AdValue {
  const char* key;
  std::string AdsConfig::*member;
  const char* pattern;
  const char* form;
};

const AdValue kAdValues[] = {
    {"sdkKey", &AdsConfig::sdkKey, "[A-Za-z0-9-]{86}", "86 letters, digits and hyphens"},
    {"bannerAdUnitId", &AdsConfig::bannerAdUnitId, "[0-9a-f]{16}", "16 lowercase hexadecimal digits"},
    {"InterstiAdUnitId", &AdsConfig::InterstiAdUnitId, "[0-9a-f]{16}", "16 lowercase hexadecimal digits"},
    {"rewardAdUnitId", &AdsConfig::rewardAdUnitId, "[0-9a-f]{16}", "16 lowercase hexadecimal digits"},
    {"unitId_banner", &AdsConfig::unitId_banner, "ca-app-pub-[0-9]{16}/[0-9]{10}",
     "ca-app-pub-, 16 digits, / and 10 digits"},
    {"unitId_intertial", &AdsConfig::unitId_intertial, "ca-app-pub-[0-9]{16}/[0-9]{10}",
     "ca-app-pub-, 16 digits, / and 10 digits"},
    {"unitId_reward", &AdsConfig::unitId_reward, "ca-app-pub-[0-9]{16}/[0-9]{10}",
     "ca-app-pub-, 16 digits, / and 10 digits"},
    {"testDeviceId", &AdsConfig::testDeviceId, "[0-9A-Fa-f]{32}", "32 hexadecimal digits"},
};

bool IsStoreAddress(const std::string& url) { return std::regex_match(url, std::regex("https://[^\\s\"<>]+")); }

void ReadStorePages(const nlohmann::json& review, ReviewConfig& out, const std::string& where) {
  auto pages = review.find("storePages");
  if (pages == review.end()) return;
  if (!pages->is_object()) {
    engine::Log::Warning(where + ": review.storePages is not an object; no platform has a store page");
    return;
  }
  for (const auto& [platform, value] : pages->items()) {
    std::string url;
    if (value.is_string()) url = value.get<std::string>();
    if (!value.is_string() || (!url.empty() && !IsStoreAddress(url))) {
      engine::Log::Warning(where + ": review.storePages." + platform + " must be an https address or \"\"; " +
                           platform + " has no store page");
      url.clear();
    }
    out.storePages[platform] = url;
  }
}

void ReadAds(const nlohmann::json& ads, AdsConfig& out, const std::string& where) {
  for (const AdValue& value : kAdValues) {
    std::string text;
    if (!ReadMember(ads, value.key, text, where)) continue;
    if (text.empty()) continue;
    if (!std::regex_match(text, std::regex(value.pattern))) {
      engine::Log::Warning(where + ": ads." + value.key + " must be " + value.form + "; that ad unit stays empty");
      continue;
    }
    out.*value.member = text;
  }
}

}  // namespace

std::string ReviewConfig::StorePage(std::string_view platform) const {
  if (auto page = storePages.find(std::string(platform)); page != storePages.end()) return page->second;
  return platform == "android" ? REVIEW_URL : "";
}

ServiceConfig LoadServiceConfig(const std::filesystem::path& file) {
  ServiceConfig config;
  const std::string where = file.string();
  std::ifstream in(file);
  if (!in) {
    engine::Log::Warning(where + ": cannot read the service configuration; outside services use their defaults");
    return config;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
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
  if (review != doc.end() && review->is_object()) {
    std::string url;
    if (ReadMember(*review, "REVIEW_URL", url, where) && !url.empty()) {
      if (IsStoreAddress(url))
        config.review.REVIEW_URL = url;
      else
        engine::Log::Warning(where + ": review.REVIEW_URL must be an https address; the store link stays off");
    }
    ReadStorePages(*review, config.review, where);
  } else if (review != doc.end()) {
    engine::Log::Warning(where + ": \"review\" is not an object; the store link stays off");
  }
  return config;
}

}  // namespace services
