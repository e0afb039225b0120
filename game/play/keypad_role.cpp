/*
 * Extracts a key's role; without a second underscore, npos makes substr keep the rest.
 */
#include "game/play/keypad_role.h"

std::string KeyRoleFromName(std::string_view name) {
  auto first = name.find('_');
  if (first == std::string_view::npos) return {};
  auto rest = name.substr(first + 1);
  return std::string(rest.substr(0, rest.find('_')));
}
