#pragma once
// While a full-screen ad is up it owns the back key and the board's popup guard, as a dialog
// does; what was open before gets the key back when the ad goes. Both ad managers use one each.
#include <string>

class FullScreenAdClaim {
 public:
  void Shown();
  void Gone();

 private:
  bool held_ = false;
  std::string before_;
};
