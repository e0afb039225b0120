/*
 * Loads the slot layouts of the content versions and carries a chapter's progress from one layout
 * to another. MapProgress flattens both layouts into slot lists, looks up each old slot's stage
 * and piece in the new one, then moves clears and saved boards through that lookup. Whatever finds
 * no place becomes a line in dropped.
 */
#include "game/progress/content_versions.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/assets.h"
#include "engine/platform/resources.h"

ContentVersions LoadContentVersions() {
  ContentVersions versions;
  // With an error code, is_directory returns false for a missing folder instead of throwing.
  std::error_code ec;
  // A test scene has no such folder.
  if (!std::filesystem::is_directory(engine::AssetPath(puzzle::kContentVersionFolder), ec)) return versions;
  for (const engine::TextAsset& text : engine::Resources::LoadAll(puzzle::kContentVersionFolder)) {
    std::string error;
    // One unreadable file is noted and the rest still load. If two files give the same version,
    // the one loaded later replaces the other.
    if (auto layout = puzzle::ReadContentLayout(text.text, &error))
      versions.layouts[layout->version] = std::move(*layout);
    else
      versions.problems.push_back(text.path + ": " + error);
  }
  return versions;
}

namespace {

struct SlotOwner {
  std::string stage;
  int piece = 0;
  std::string fingerprint;
  std::vector<std::string> formerly;
};

// The index in the result is the slot number, counted through the stages in order: a stage of 2
// pieces followed by one of 3 takes slots 0 to 1 and 2 to 4. Chapters count from 1, and one out of
// range has no slots.
std::vector<SlotOwner> SlotsOf(const puzzle::ContentLayout& layout, int chapter) {
  std::vector<SlotOwner> slots;
  if (chapter < 1 || chapter > puzzle::kChapterCount) return slots;
  for (const puzzle::StageSlots& stage : layout.chapters[chapter - 1])
    for (size_t k = 0; k < stage.pieces.size(); ++k) slots.push_back({stage.stage, static_cast<int>(k), stage.pieces[k], stage.formerly});
  return slots;
}

std::string Describe(const SlotOwner& owner, int chapter) {
  return "chapter " + std::to_string(chapter) + " \"" + owner.stage + "\" piece " + std::to_string(owner.piece + 1);
}

}  // namespace

MappedProgress MapProgress(const puzzle::ContentLayout& from, const puzzle::ContentLayout& to, int chapter,
                           const std::vector<std::string>& clearList, const std::vector<int>& savedSlots,
                           int maxSplit) {
  MappedProgress mapped{std::vector<std::string>(std::max(maxSplit, 0), "0"), {}, {}, 0, 0};
  const std::vector<SlotOwner> before = SlotsOf(from, chapter), now = SlotsOf(to, chapter);
  mapped.slots = std::min(static_cast<int>(now.size()), std::max(maxSplit, 0));
  // Current names go in first and try_emplace never overwrites them, so a former name cannot take
  // a slot from a stage that bears it now. Both loops stop at maxSplit, which keeps every stored
  // slot a valid index into mapped.clearList.
  std::map<std::pair<std::string, int>, int> slotNow;
  for (size_t t = 0; t < now.size() && static_cast<int>(t) < maxSplit; ++t)
    slotNow[{now[t].stage, now[t].piece}] = static_cast<int>(t);
  // A renamed stage is found by a former name unless another stage is called that now.
  for (size_t t = 0; t < now.size() && static_cast<int>(t) < maxSplit; ++t)
    for (const std::string& name : now[t].formerly) slotNow.try_emplace({name, now[t].piece}, static_cast<int>(t));
  auto target = [&](int slot) -> int {
    if (slot < 0 || slot >= static_cast<int>(before.size())) return -1;
    const auto found = slotNow.find({before[slot].stage, before[slot].piece});
    return found == slotNow.end() ? -1 : found->second;
  };
  for (int s = 0; s < static_cast<int>(clearList.size()) && s < maxSplit; ++s) {
    if (clearList[s] != "1") continue;
    if (const int t = target(s); t >= 0) {
      // If stage A with 2 pieces and B with 1 swap places, the list 1,0,1 becomes 1,1,0: slot 0
      // moves to 1 and slot 2 to 0.
      mapped.clearList[t] = "1", ++mapped.kept;
    } else {
      mapped.dropped.push_back(s < static_cast<int>(before.size())
                                   ? "the clear of " + Describe(before[s], chapter) + " (slot " + std::to_string(s) +
                                         "): the piece is no longer in the chapter"
                                   : "the clear of slot " + std::to_string(s) + ": the chapter had no such slot");
    }
  }
  for (int s : savedSlots) {
    const int t = target(s);
    // t >= 0 has to be tested first, as it proves that s and t are valid indexes into before and
    // now.
    if (t >= 0 && before[s].fingerprint == now[t].fingerprint)
      mapped.savesMoved[s] = t;
    else if (s < static_cast<int>(before.size()))
      mapped.dropped.push_back("the saved board of " + Describe(before[s], chapter) + " (slot " + std::to_string(s) +
                               (t >= 0 ? "): the picture was redrawn" : "): the piece is no longer in the chapter"));
    else
      mapped.dropped.push_back("the saved board of slot " + std::to_string(s) + ": the chapter had no such slot");
  }
  return mapped;
}
