#pragma once
// Deployment values of the outside services (tokens and keys), read from a JSON file that ships
// with the game:
//   {"attribution": {"appToken": "abcdefgh1234", "environment": "production",
//                    "logLevel": "info", "sendInBackground": true},
//    "ads": {"sdkKey": "...", "bannerAdUnitId": "0123456789abcdef", ...},
//    "review": {"REVIEW_URL": "https://...", "storePages": {"desktop": "", "web": "https://..."}}}
// Missing keys keep their defaults; a file that cannot be read, or a value of the wrong type, is
// reported in the log naming the file, and the defaults stand. Ad keys and unit ids of the wrong
// form are reported too and left empty.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "services/attribution.h"

namespace services {

// Deployment values of the two ad clients.
struct AdsConfig {
  std::string sdkKey;                                            // mediation: 86 letters, digits and hyphens
  std::string bannerAdUnitId, InterstiAdUnitId, rewardAdUnitId;  // mediation: 16 lowercase hex digits
  std::string unitId_banner, unitId_intertial, unitId_reward;    // direct: "ca-app-pub-" 16 digits "/" 10 digits
  std::string testDeviceId;                                      // direct: 32 hex digits
};

// The game's store pages as web addresses: https only, anything else is reported and left empty.
// REVIEW_URL is the phone store's page; storePages gives a page per platform family ("android",
// "web", "desktop"), an empty one meaning the platform has no store page.
struct ReviewConfig {
  std::string REVIEW_URL;
  std::map<std::string, std::string> storePages;

  // The page for a platform: its storePages entry, else REVIEW_URL for "android", else none ("").
  std::string StorePage(std::string_view platform) const;
};

struct ServiceConfig {
  AttributionConfig attribution;
  AdsConfig ads;
  ReviewConfig review;
};

// A larger file is not read: the configuration is a few hundred bytes.
inline constexpr std::size_t kMostConfigBytes = 1u << 20;

ServiceConfig LoadServiceConfig(const std::filesystem::path& file);

}  // namespace services
