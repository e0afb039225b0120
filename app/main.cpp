#include <cstdio>
int main() {
  std::puts("ravelune: the desktop runtime is not built yet");
  return 0;
}
