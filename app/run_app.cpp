#include "app/run_app.h"

#include <cstdio>

#include "app/options.h"
#include "app/script.h"

namespace app {

int RunApp(const std::vector<std::string>& args) {
  ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ravelune: %s\n", parsed.error.c_str());
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(HelpText(), stdout);
    return 0;
  }
  if (!options.scriptFile.empty()) {
    Script script = LoadScript(options.scriptFile);
    if (!script.error.empty()) {
      std::fprintf(stderr, "ravelune: %s\n", script.error.c_str());
      return 2;
    }
  }
  return 0;
}

}  // namespace app
