/*
 * Writes each event as one line of JSON stamped with the UTC time, creating the file's folder
 * first when the path has one. A failed write drops the event, and a flag lets only the first
 * failure reach the log.
 */
#include "services/json_lines_analytics.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/regular_file.h"

namespace services {

namespace {

std::string UtcNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The text takes 20 characters and its terminator, so it fits.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalytics::LogEvent(std::string_view name, const AnalyticsValue& value) {
  nlohmann::json line{{"time", UtcNow()}, {"event", name}};
  // The alternative the variant holds decides the JSON type of the value.
  std::visit([&](const auto& v) { line["value"] = v; }, value);
  // In the append below, the replace handler substitutes invalid UTF-8, on which dump would
  // otherwise throw.
  std::string error;
  // Events must never disturb the game; a failing file is reported once and the event dropped.
  if ((!file_.has_parent_path() || engine::CreateUserFolder(file_.parent_path(), &error)) &&
      engine::AppendToRegularFile(file_, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                                  kMaxFileBytes, error))
    return;
  if (!reportedFailure_) {
    reportedFailure_ = true;
    engine::Log::Warning("analytics: cannot append to " + file_.string() + " (" + error + "); events are dropped");
  }
}

}  // namespace services
