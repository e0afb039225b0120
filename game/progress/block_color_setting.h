#pragma once
// The stored puzzle colour "iBColor": 0 for the picture's own colours, 1 to 5 for one of the
// fixed fill colours. It indexes six-entry tables, and the preference file can be edited by
// hand, so anything outside 0 to 5 reads as 0 (with a warning naming the file).
namespace BlockColorSetting {
inline constexpr int kCount = 6;
int Read();
}  // namespace BlockColorSetting
