#pragma once
// Which music and which ambience belong to which chapter.
#include <vector>

// Music playlists by chapter group: positions of the music clips.
const std::vector<std::vector<int>>& BgmGroups();
// The playlist group of a viewed chapter, or -1 for a chapter outside 1 to 10.
int BgmGroupForChapter(int chapter);

struct NatureAmbience {
  int clip;  // position among the ambience clips
  float volume;
};
NatureAmbience NatureForChapter(int chapter);
