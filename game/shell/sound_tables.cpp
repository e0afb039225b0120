/*
 * Fixed tables that map a chapter to its playlist and ambience.
 */
#include "game/shell/sound_tables.h"

const std::vector<std::vector<int>>& BgmGroups() {
  static const std::vector<std::vector<int>> groups = {
      {2, 2}, {2, 3, 4, 5}, {3, 5, 7}, {2, 3, 5}, {6, 4, 3}, {7, 5, 3},
  };
  return groups;
}

int BgmGroupForChapter(int chapter) {
  // Yields an index into BgmGroups: chapter 5 gives 2, which is the playlist {3, 5, 7}.
  switch (chapter) {
    case 1:
      return 0;
    case 2:
    case 3:
    case 7:
      return 1;
    case 4:
    case 5:
    case 6:
      return 2;
    case 8:
      return 3;
    case 9:
      return 4;
    case 10:
      return 5;
    default:
      return -1;
  }
}

NatureAmbience NatureForChapter(int chapter) {
  switch (chapter) {
    case 2:
    case 3:
      return {4, 0.1f};
    case 5:
      return {0, 0.8f};
    case 7:
      return {2, 0.1f};
    case 1:
    case 8:
    case 9:
    case 10:
      return {3, 0.1f};
    default:
      // Chapters 4 and 6 land here, as does any number outside 1 to 10.
      return {1, 0.2f};
  }
}
