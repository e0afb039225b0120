#pragma once
// The painted maps of the ten chapters: child "Map" + n holds the three step pictures of chapter
// n ("Step1" .. "Step3"; "Map1" is the authored template of the others). The map shows a picture
// by activating it and fades it through its own material, so a step can cross-fade without
// touching the picture's colour. Only the shown chapter's pictures are kept in memory: they are
// read when the chapter is shown (pictureFolder + "/map" + n + "_step" + k + ".png").
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/ui/material.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class BgCon : public engine::Component {
  ENGINE_COMPONENT(BgCon)
 public:
  struct Info {
    engine::CanvasGroup* cgHost = nullptr;
    std::array<engine::GameObject*, 3> imgs{};
  };
  std::vector<Info> listInfo;                            // index chapter - 1
  std::vector<std::array<engine::MaterialPtr, 3>> mats;  // index chapter - 1, then step - 1

  std::string pictureFolder = "ui/maps";

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  // Makes chapter 1..10's map the one shown: its pictures are read, the others let go.
  void ShowChapter(int chapter);

  // Chapter 1..10's record, or nullptr (with a warning) for a chapter without a map.
  Info* Host(int chapter);
  // The material of a step picture (step 1..3); never nullptr.
  engine::MaterialPtr Material(int chapter, int step);
  engine::GameObject* Picture(int chapter, int step);

 private:
  void Build();
  std::string PicturePath(int chapter, int step) const;
  bool built_ = false;
  int loaded_ = 0;
};
