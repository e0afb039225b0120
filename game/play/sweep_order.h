#pragma once
// The order in which a line sweep lights its dots: the origin first, then outwards one step
// at a time, the two dots at the same distance together.
#include <vector>

// Steps for a strip of `count` dots whose origin is dot `origin` (1-based); each step lists
// the dot indices (0-based) that fade in together, the first of them the appended one.
std::vector<std::vector<int>> SweepSteps(int count, int origin);
