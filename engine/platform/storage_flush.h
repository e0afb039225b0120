#pragma once
// Where the data folder lives in a store that keeps files only when told (the browser's
// storage), every whole-file replace is followed by a flush of that store. The runtime of such a
// platform sets the flush; elsewhere there is none and a replace is on the disk already.
#include <functional>

namespace engine {

void SetStorageFlush(std::function<void()> flush);
// Called after every replace; does nothing without a flush set.
void FlushStorage();

}  // namespace engine
