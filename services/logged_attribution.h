#pragma once
// The desktop attribution client: checks its configuration and records the start in the log.
// The token is a credential of the service, so the log shows only its last characters.
#include "services/attribution.h"

namespace services {

class LoggedAttribution : public Attribution {
 public:
  void Start(const AttributionConfig& config) override;
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace services
