/*
 * Builds the readable type name and the error text for Singleton.
 */
#include "game/shell/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

std::string SingletonTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates with malloc, so the buffer is released here, after the copy into name;
  // free accepts null.
  std::free(demangled);
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string SingletonCtorMessage(const std::string& typeName) {
  return typeName + " has at least one accesible ctor making it impossible to enforce singleton behaviour";
}
