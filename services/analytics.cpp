/*
 * Holds the process-wide analytics client and creates the JSON-lines one on demand.
 */
#include "services/analytics.h"

#include "engine/platform/player_prefs.h"
#include "services/json_lines_analytics.h"

namespace services {

namespace {
std::shared_ptr<Analytics>& InstalledAnalytics() {
  static std::shared_ptr<Analytics> analytics;
  return analytics;
}
}  // namespace

void SetAnalytics(std::shared_ptr<Analytics> analytics) { InstalledAnalytics() = std::move(analytics); }

// The reference owns nothing: SetAnalytics may destroy the client behind it, so fetch it again
// instead of keeping it.
Analytics& ActiveAnalytics() {
  if (!InstalledAnalytics())
    InstalledAnalytics() = std::make_shared<JsonLinesAnalytics>(engine::DataDir() / "analytics.jsonl");
  return *InstalledAnalytics();
}

}  // namespace services
