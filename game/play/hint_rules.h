#pragma once
// Which cells one hint reveals.
#include <functional>
#include <utility>
#include <vector>

// Picks `count` of the candidates without repetition: each pick takes randomIndex(remaining)
// (an index from 0 to remaining - 1) out of the candidates. With no more candidates than
// `count`, all of them, in their order.
std::vector<std::pair<int, int>> PickHintCells(std::vector<std::pair<int, int>> candidates, int count,
                                               const std::function<int(int)>& randomIndex);
