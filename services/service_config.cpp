#include "services/service_config.h"

#include <fstream>
#include <nlohmann/json.hpp>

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

}  // namespace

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
  return config;
}

}  // namespace services
