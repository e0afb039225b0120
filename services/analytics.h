#pragma once
// Custom analytics events: a name and one value, a number or a text.
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace services {

using AnalyticsValue = std::variant<long long, double, std::string>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, const AnalyticsValue& value) = 0;
};

// The analytics client in use; when none is installed, the first use opens the JSON-lines file
// DataDir()/analytics.jsonl.
void SetAnalytics(std::shared_ptr<Analytics> analytics);
Analytics& ActiveAnalytics();

}  // namespace services
