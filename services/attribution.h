#pragma once
// The install-attribution client: started once with its configuration; nothing is awaited.
#include <memory>
#include <string>

namespace services {

struct AttributionConfig {
  std::string appToken;  // 12 lower-case letters and digits, issued by the attribution service
  std::string environment = "production";
  std::string logLevel = "info";
  bool sendInBackground = true;
};

// The token's form; a client refuses any other.
bool IsValidAppToken(const std::string& token);

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Start(const AttributionConfig& config) = 0;
};

// The client in use; when none is installed, the first use makes the desktop one.
void SetAttribution(std::shared_ptr<Attribution> attribution);
Attribution& ActiveAttribution();

}  // namespace services
