/*
 * Passes the arguments after the program name to RunApp.
 */
#include <string>
#include <vector>

#include "app/run_app.h"

int main(int argc, char** argv) { return app::RunApp(std::vector<std::string>(argv + 1, argv + argc)); }
