#pragma once
// Deployment values of the outside services (tokens and keys), read from a JSON file that ships
// with the game:
//   {"attribution": {"appToken": "abcdefgh1234", "environment": "production",
//                    "logLevel": "info", "sendInBackground": true}}
// Missing keys keep their defaults; a file that cannot be read, or a value of the wrong type, is
// reported in the log naming the file, and the defaults stand.
#include <filesystem>

#include "services/attribution.h"

namespace services {

struct ServiceConfig {
  AttributionConfig attribution;
};

ServiceConfig LoadServiceConfig(const std::filesystem::path& file);

}  // namespace services
