#pragma once
// One rule for every overlay that claims the back key through GameManager.sPopType:
// - opening writes the overlay's own name;
// - closing clears the name only while it is still the overlay's own, and hands the key back to
//   whatever is still open underneath (for example the stage list under a help bubble);
// - a closing overlay cancels its own pending timed steps, so a late step cannot touch the name
//   or the screen after the overlay is gone (call it too when the overlay's host is hidden).
#include <string>
#include <string_view>

namespace engine {
class Component;
}

// Writes name into sPopType. Returns the name it replaced.
std::string ClaimPopup(std::string_view name);

// Clears sPopType to stillOpen if it still holds name; returns whether it did. Anything else
// in sPopType belongs to another overlay and is left alone.
bool ReleasePopup(std::string_view name, std::string_view stillOpen = "");

// ReleasePopup plus cancelling every pending timed step of overlay.
bool CloseOverlay(engine::Component& overlay, std::string_view name, std::string_view stillOpen = "");

// Whether sPopType currently names name.
bool HoldsPopup(std::string_view name);
