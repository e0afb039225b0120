/*
 * Holds the one installed ad service in a function-local static; after a null is installed, the
 * next ActiveAdService call creates a HouseAds again.
 */
#include "services/ad_service.h"

#include "services/house_ads.h"

namespace services {

namespace {
std::shared_ptr<AdService>& InstalledService() {
  static std::shared_ptr<AdService> service;
  return service;
}
}  // namespace

void SetAdService(std::shared_ptr<AdService> service) { InstalledService() = std::move(service); }

std::shared_ptr<AdService> ActiveAdService() {
  if (!InstalledService()) InstalledService() = std::make_shared<HouseAds>();
  return InstalledService();
}

}  // namespace services
