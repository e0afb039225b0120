/*
 * Checks the app token's form, records the start in the log without contacting a service, and
 * holds the one attribution client the program shares.
 */
#include "services/logged_attribution.h"

#include <algorithm>

#include "engine/core/log.h"

namespace services {

// Compares against explicit ranges, so the locale has no say; upper-case letters and an empty
// token are rejected.
bool IsValidAppToken(const std::string& token) {
  return token.size() == 12 && std::all_of(token.begin(), token.end(),
                                           [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

void LoggedAttribution::Start(const AttributionConfig& config) {
  if (!IsValidAppToken(config.appToken)) {
    engine::Log::Warning("attribution: the app token is missing or not 12 lower-case letters and digits; not started");
    return;
  }
  started_ = true;
  // The check above guarantees 12 characters, so substr(8) yields the last four: abcdefgh1234 is
  // logged as ********1234.
  engine::Log::Info("attribution: started with token ********" + config.appToken.substr(8) + ", environment " +
                    config.environment + ", log level " + config.logLevel +
                    (config.sendInBackground ? ", sending in the background" : ""));
}

namespace {
std::shared_ptr<Attribution>& InstalledAttribution() {
  static std::shared_ptr<Attribution> attribution;
  return attribution;
}
}  // namespace

void SetAttribution(std::shared_ptr<Attribution> attribution) { InstalledAttribution() = std::move(attribution); }

// Creates the default client on first use, or again after a null one was set.
Attribution& ActiveAttribution() {
  if (!InstalledAttribution()) InstalledAttribution() = std::make_shared<LoggedAttribution>();
  return *InstalledAttribution();
}

}  // namespace services
