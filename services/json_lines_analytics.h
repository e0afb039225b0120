#pragma once
// Analytics that stay on the machine: one JSON object per event appended to a file,
// {"time":"2024-05-01T12:00:00Z","event":"stage_clear","value":"chapter=3;stage=7;split=2;"}.
#include <cstddef>
#include <filesystem>

#include "services/analytics.h"

namespace services {

class JsonLinesAnalytics : public Analytics {
 public:
  // A larger file takes no more events: the machine's disk is the player's.
  static constexpr std::size_t kMaxFileBytes = 32u << 20;
  explicit JsonLinesAnalytics(std::filesystem::path file);
  void LogEvent(std::string_view name, const AnalyticsValue& value) override;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool reportedFailure_ = false;
};

}  // namespace services
