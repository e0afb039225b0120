/*
 * Sets up a table of ten chapters with three step pictures each, and swaps their sprites as the
 * shown chapter changes. Build runs once, from Awake or from whichever public method is called
 * first, so the table can be used before the object wakes. loaded_ holds the chapter last shown, 0
 * before the first.
 */
#include "game/browser/bg_con.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/gfx/picture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/browser/template_series.h"

ENGINE_REGISTER_COMPONENT(BgCon);

void BgCon::DescribeFields(engine::FieldList& fields) { fields.Add("pictureFolder", pictureFolder); }

void BgCon::Awake() { Build(); }

void BgCon::Build() {
  // Running again would replace the materials that callers may already hold.
  if (built_) return;
  built_ = true;
  listInfo.assign(10, {});
  mats.assign(10, {});
  std::vector<engine::GameObject*> hosts = TemplateSeries(gameObject(), "Map", 10);
  for (size_t i = 0; i < hosts.size(); ++i) {
    listInfo[i].cgHost = hosts[i]->GetComponent<engine::CanvasGroup>();
    hosts[i]->SetActive(false);
    for (int k = 1; k <= 3; ++k) {
      engine::GameObject* picture = hosts[i]->Find("Step" + std::to_string(k));
      listInfo[i].imgs[k - 1] = picture;
      engine::Image* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
      if (!image) engine::Log::Warning("BgCon: " + hosts[i]->Path() + " has no picture Step" + std::to_string(k));
      // Each picture gets a material of its own, so fading one step leaves the others alone.
      engine::MaterialPtr material = std::make_shared<engine::Material>();
      material->name = "mat_" + std::to_string(i + 1) + "_" + std::to_string(k);
      // The material is stored below even when the image is missing, so Material can still return
      // one for that step.
      if (image) image->material = material;
      mats[i][k - 1] = material;
    }
  }
}

std::string BgCon::PicturePath(int chapter, int step) const {
  return pictureFolder + "/map" + std::to_string(chapter) + "_step" + std::to_string(step) + ".png";
}

void BgCon::ShowChapter(int chapter) {
  Build();
  if (chapter == loaded_) return;
  for (int n = 1; n <= static_cast<int>(listInfo.size()); ++n) {
    // Only the outgoing and the incoming chapter are touched: going from 3 to 4 releases 3, loads
    // 4 and skips the rest.
    if (n != loaded_ && n != chapter) continue;
    for (int k = 1; k <= 3; ++k) {
      engine::GameObject* picture = listInfo[n - 1].imgs[k - 1];
      engine::Image* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
      if (!image) continue;
      if (n == chapter) {
        image->SetSprite(engine::Pictures::Load(PicturePath(n, k)));
      } else {
        // The image lets go of the sprite before the picture is released, under the same path it
        // was loaded with.
        image->SetSprite(nullptr);
        engine::Pictures::Release(PicturePath(n, k));
      }
    }
  }
  // A number outside the table also ends up here: the old pictures have been released and no new
  // ones loaded.
  loaded_ = chapter;
}

BgCon::Info* BgCon::Host(int chapter) {
  Build();
  if (chapter < 1 || chapter > static_cast<int>(listInfo.size())) {
    engine::Log::Warning("BgCon: no map for chapter " + std::to_string(chapter));
    return nullptr;
  }
  return &listInfo[chapter - 1];
}

engine::MaterialPtr BgCon::Material(int chapter, int step) {
  Build();
  // An out-of-range request gets a fresh material that belongs to no picture, so a caller can fade
  // it without a check and nothing on the map changes.
  if (chapter < 1 || chapter > static_cast<int>(mats.size()) || step < 1 || step > 3)
    return std::make_shared<engine::Material>();
  return mats[chapter - 1][step - 1];
}

engine::GameObject* BgCon::Picture(int chapter, int step) {
  Info* host = Host(chapter);
  // A bad chapter has already been warned about in Host; a bad step gives nullptr silently.
  return host && step >= 1 && step <= 3 ? host->imgs[step - 1] : nullptr;
}
