#pragma once
#include <string>
#include <string_view>

// A keypad key's role from its object name: the part after the first "_" and before any second
// ("Key_R" and "Key_R_2" are both "R"); empty when the name has no "_".
std::string KeyRoleFromName(std::string_view name);
