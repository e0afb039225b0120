// The stage list: the opening page, paging, the items and cells, opening a puzzle and the reveal
// of a new clear. Chapter 1: pages N 1-4, N 5-8, B 9, B 10+11, B 12 (big stages of 2 x 2).
#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "game/catalogue/stage_rects.h"
#include "game/services/house_ad_creatives.h"
#include "game/shell/popup_names.h"
#include "tests/game/browser/map_fixture.h"

namespace {

using maptest::Id;
using maptest::MapTest;
using maptest::Progress;

// Items are found by their scene paths, which count from 1, while the list's own vectors and the
// clear slots count from 0: Normal(4) on page 1 is slot 3. Start has to run before any helper,
// since it loads the scene and fills the pointers they use.
class StageList : public MapTest {
 protected:
  engine::GameObject* Normal(int n, const std::string& part = "") const {
    return ListPart("ListType_1/NormalStageBtn" + std::to_string(n) + (part.empty() ? "" : "/" + part));
  }
  // b is the place of the big stage on the current page, not its stage number. c is the split
  // index plus 1, so Cell(1, 3) is split 2.
  engine::GameObject* Cell(int b, int c, const std::string& part = "") const {
    return ListPart("ListType_2/BigStageBtn" + std::to_string(b) + "/StageBtns/StageBtn" + std::to_string(c) +
                    (part.empty() ? "" : "/" + part));
  }
  // Text is tried first, then Image; the object must carry one of the two.
  float Alpha(engine::GameObject* object) const {
    if (auto* text = object->GetComponent<engine::Text>()) return text->color.a;
    return object->GetComponent<engine::Image>()->color.a;
  }
  std::string Text(engine::GameObject* object) const { return object->GetComponent<engine::Text>()->text; }
  engine::Vec2 PanelCentre() const { return Centre(ListPart("PageUi")) + engine::Vec2{0, 300}; }
  // Moves to the right only, one page at a time, and waits out each move before asking for the
  // next. The page must exist in the chapter, because the loop ends only when iNowPage reaches it.
  void Page(int page) {
    while (gm->iNowPage < page) {
      list->ClickPageMove("R");
      Wait(0.9f);
    }
  }
};

// cleared counts slots, not stages. In chapter 1 stages 1-8 take one slot each and each big stage
// takes four: stage 9 has slots 8-11 and stage 10 starts at 12. So 10 cleared slots still open
// page 3, and 12 open page 4.
struct PageCase {
  Progress progress;
  int page;
};

class OpeningPage : public StageList, public ::testing::WithParamInterface<PageCase> {};

TEST_P(OpeningPage, IsThePageOfTheFirstUnclearedStage) {
  Start(GetParam().progress);
  OpenList();
  EXPECT_EQ(gm->iNowPage, GetParam().page);
  for (int dot = 1; dot <= 12; ++dot)
    EXPECT_EQ(ListPart("PageUi/Dot/D" + std::to_string(dot))->activeSelf(), dot <= 5) << "chapter 1 has 5 pages";
  EXPECT_TRUE(ListPart("PageUi/Dot/D" + std::to_string(GetParam().page) + "/On")->activeSelf());
}

// Stages 1-6 cleared open page 2, 1-8 page 3 (stage 9), a finished chapter page 1.
INSTANTIATE_TEST_SUITE_P(Chapter1, OpeningPage,
                         ::testing::Values(PageCase{{.cleared = 6}, 2}, PageCase{{.cleared = 8}, 3},
                                           PageCase{{.cleared = 10}, 3}, PageCase{{.cleared = 12}, 4},
                                           PageCase{{.chapter = 2, .viewed = 1}, 1}));

// A negative dx drags to the left and asks for the next page, a positive one for the page before.
// The limit is tried from both sides, with 49 and 50 units.
TEST_F(StageList, DragsOfFiftyUnitsPageWithinTheBounds) {
  Start();
  OpenList();
  EXPECT_FALSE(list->btnL->interactable) << "page 1 has no previous page";
  Drag(PanelCentre(), -49);
  Wait(0.9f);
  EXPECT_EQ(gm->iNowPage, 1) << "49 units is not a swipe";
  Drag(PanelCentre(), -50);
  EXPECT_TRUE(list->isFading);
  Wait(0.2f);
  EXPECT_LT(list->canvasGroup->alpha, 1) << "the page dips while it moves";
  // The tap falls inside the move, so it must be dropped and not open the cell that happens to lie
  // under it.
  Tap(Cell(1, 1));
  EXPECT_NE(screens->ActiveScreen->id, Id::Play) << "taps wait for the page move";
  Wait(0.9f);
  EXPECT_EQ(gm->iNowPage, 2);
  EXPECT_FLOAT_EQ(list->rtContThis->anchoredPosition.y, 40);
  Drag(PanelCentre(), 60);
  Wait(0.9f);
  EXPECT_EQ(gm->iNowPage, 1);
  Drag(PanelCentre(), 60);
  Wait(0.9f);
  EXPECT_EQ(gm->iNowPage, 1) << "nothing before page 1";
  Page(5);
  EXPECT_FALSE(list->btnR->interactable);
  // This call goes past the disabled button, so the method has to keep to the last page by itself.
  // The drag after it tries the same limit by the other route.
  list->ClickPageMove("R");
  Drag(PanelCentre(), -80);
  Wait(0.9f);
  EXPECT_EQ(gm->iNowPage, 5) << "nothing after the last page";
}

// One item for each state: slot 0 is cleared, slot 1 is untouched and slot 2 holds a saved game.
// The save key counts from 0 as the slots do, so sSaveData_2 belongs to stage 3. It is stored
// before Start so that it is there when the list is built.
TEST_F(StageList, NormalItemsShowSizeSaveMarkOrPicture) {
  engine::PlayerPrefs::SetString("sSaveData_2", "saved board");
  Start({.cleared = 1});
  OpenList();
  EXPECT_EQ(Text(Normal(1, "TxtName")), "Chick") << "cleared: picture and name";
  EXPECT_FLOAT_EQ(Alpha(Normal(1, "StageImage")), 1);
  EXPECT_FLOAT_EQ(Alpha(Normal(1, "TxtSize")), 0);
  EXPECT_EQ(Text(Normal(2, "TxtName")), "?");
  EXPECT_EQ(Text(Normal(2, "TxtSize")), "5x5");
  EXPECT_FLOAT_EQ(Alpha(Normal(2, "TxtSize")), 1);
  EXPECT_FALSE(Normal(2, "SaveIcon")->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(Normal(3, "TxtSize")), 0) << "a saved game shows the mark instead of the size";
  EXPECT_TRUE(Normal(3, "SaveIcon")->activeSelf());
  EXPECT_EQ(Text(Normal(3, "TxtInfo")), "3");
}

TEST_F(StageList, ABigStageOfThreeRowsAndFiveColumns) {
  Start();
  // The stage is changed in the catalogue before the list opens, because the list lays out its
  // items from these counts. splitInfos needs one entry for each cell, here 5 x 3 = 15.
  Picross::Stage& stage = catalogue->ActiveChapter()->stages[11];  // alone on page 5
  stage.xCount = 5;
  stage.yCount = 3;
  stage.splitInfos.assign(15, Picross::SplitInfo(10, 10));
  OpenList();
  Page(5);
  Bignfo& item = list->listType_2[0];
  EXPECT_FALSE(list->listType_2[1].rtBig->gameObject()->activeSelf()) << "one big stage on the page";
  // Cells are 70 units square, so the item measures 5 x 70 = 350 by 3 x 70 = 210.
  EXPECT_EQ(list->gridLay2->cellSize, (engine::Vec2{350, 210}));
  EXPECT_EQ(item.gridLayout->cellSize, (engine::Vec2{70, 70}));
  // An item holds 32 cells, 3 row lines and 7 column lines, room for 4 rows of 8. The cells beyond
  // 15 have to be hidden.
  for (int c = 1; c <= 32; ++c) EXPECT_EQ(Cell(1, c)->activeSelf(), c <= 15) << "cell " << c;
  EXPECT_EQ(Text(Cell(1, 15, "TxtSize")), "15");
  // Three rows need two lines between them, at -70 and -140; five columns need four, at 70 to 280.
  // The spare lines are hidden and stand at 0.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(item.line_c[k]->gameObject()->activeSelf(), k < 2) << "row line " << k + 1;
    EXPECT_FLOAT_EQ(item.line_c[k]->anchoredPosition.y, k < 2 ? -70.0f * (k + 1) : 0);
  }
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(item.line_r[k]->gameObject()->activeSelf(), k < 4) << "column line " << k + 1;
    EXPECT_FLOAT_EQ(item.line_r[k]->anchoredPosition.x, k < 4 ? 70.0f * (k + 1) : 0);
  }
  EXPECT_EQ(Text(ListPart("ListType_2/BigStageBtn1/TxtInfo")), "12  [10x10]");
}

TEST_F(StageList, OpeningACellSetsUpItsPuzzleAndHidesTheMap) {
  Start({.cleared = 8});
  OpenList();  // page 3: stage 9
  Tap(Cell(1, 3));
  Picross::Stage* stage = catalogue->ActiveStage();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->index, 9);
  EXPECT_EQ(stage->iSelBigSplit, 2);
  // Stage 9 starts at slot 8 and the third piece has split index 2, so 8 + 2 = 10.
  EXPECT_EQ(gm->iSaveIndex, 10) << "slot of stage 9's third piece";
  EXPECT_EQ(gm->v2PuzzleSize.x, 10);
  EXPECT_EQ(screens->ActiveScreen->id, Id::Play);
  EXPECT_EQ(gm->sPopType, "");
  Wait(1.1f);
  EXPECT_FALSE(map->gameObject()->activeSelf());
  // activeSelf reads the list's own flag, which stays set although its parent, the map, is
  // inactive.
  EXPECT_TRUE(list->gameObject()->activeSelf()) << "the list stays open under the hidden map";
}

// Stage 4 is slot 3. The checks follow one timeline from the moment the list is shown: name,
// picture, then the progress bar, each held back until the one before it has had its turn.
TEST_F(StageList, ComingBackAfterAClearRevealsTheItemThenMovesTheBar) {
  Start({.cleared = 3});
  OpenList();
  Tap(Normal(4));
  ClearSlot(3);
  ComeBackFromPlay(true);
  EXPECT_EQ(gm->sPopType, PopupName::kListView);
  Wait(list->fAniScene + 0.05f);  // the list is shown: the reveal starts
  // The text is already the real name at this point, while its alpha still has to come up.
  EXPECT_EQ(Text(Normal(4, "TxtName")), catalogue->ActiveChapter()->stages[3].name2[0]);
  Wait(0.7f);
  EXPECT_GT(Alpha(Normal(4, "TxtName")), 0.3f) << "the name fades in from 0.5 s";
  EXPECT_FLOAT_EQ(Alpha(Normal(4, "StageImage")), 0) << "the picture waits for the name";
  EXPECT_FLOAT_EQ(Fill(1), 3 / 8.0f) << "the bar waits for the reveal";
  Wait(0.6f);  // 1.35 s
  EXPECT_GT(Alpha(Normal(4, "StageImage")), 0.5f);
  EXPECT_FALSE(gm->bCompleteStage);
  Wait(0.6f);
  // The fourth of the eight slots of step 1 now counts, and isFading is off again, so input is
  // taken once more.
  EXPECT_FLOAT_EQ(Fill(1), 4 / 8.0f);
  EXPECT_FALSE(list->isFading);
}

TEST_F(StageList, TwoPiecesClearedInOneVisitAreRevealedTogether) {
  Start({.cleared = 8});
  OpenList();
  Tap(Cell(1, 1));
  ClearSlot(8);
  ClearSlot(9);
  // These are split indexes within the stage, not slots: slots 8 and 9 are pieces 0 and 1 of stage
  // 9. Only the first was opened from the list, yet both must be revealed.
  catalogue->bigCompleteIdx = {0, 1};
  ComeBackFromPlay(true);
  Wait(list->fAniScene + 0.05f + 0.85f);  // 0.85 s into the reveal
  // Equal alphas in the middle of the fade show that the two pieces run together and not one after
  // the other. The limits below make sure that the fade really is under way.
  EXPECT_FLOAT_EQ(Alpha(Cell(1, 1, "StageImage")), Alpha(Cell(1, 2, "StageImage")));
  EXPECT_GT(Alpha(Cell(1, 1, "StageImage")), 0.2f);
  EXPECT_LT(Alpha(Cell(1, 1, "StageImage")), 0.9f);
  EXPECT_FLOAT_EQ(Alpha(Cell(1, 3, "StageImage")), 0) << "an uncleared piece stays hidden";
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Alpha(Cell(1, 2, "StageImage")), 1);
  // The reveal empties the list of indexes, so the same pieces are not revealed again at the next
  // visit.
  EXPECT_TRUE(catalogue->bigCompleteIdx.empty());
}

TEST_F(StageList, TheLastPieceRevealsTheWholePictureAndItsName) {
  Start({.cleared = 11});  // stage 9's pieces are slots 8-11: only 11 is left
  OpenList();
  ASSERT_EQ(gm->iNowPage, 3);
  Tap(Cell(1, 4));
  ClearSlot(11);
  // Slot 11 is piece 11 - 8 = 3. This list and the flag below are set by hand, as no board is
  // played here.
  catalogue->bigCompleteIdx = {3};
  gm->bCompleteBigStage = true;
  ComeBackFromPlay(true);
  Bignfo& item = list->listType_2[0];
  Wait(list->fAniScene + 1.5f);  // 1.5 s into the reveal: the cells fade out, the name in
  EXPECT_EQ(Text(ListPart("ListType_2/BigStageBtn1/TxtName")), catalogue->ActiveChapter()->stages[8].name2[0]);
  EXPECT_LT(item.cgStageButtonHolder->alpha, 1);
  EXPECT_EQ(Playing("New_Chapter"), 0) << "the flash waits for the whole picture";
  // By now the cells and the lines between them are gone, which clears the place for the whole
  // picture. The count of exactly 1 also rules out a flash sound for each piece.
  Wait(0.3f);  // 1.8 s
  EXPECT_FLOAT_EQ(item.cgStageButtonHolder->alpha, 0);
  EXPECT_FALSE(item.cgLineC->gameObject()->activeSelf());
  EXPECT_EQ(Playing("New_Chapter"), 1);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Alpha(ListPart("ListType_2/BigStageBtn1/CompletedImage")), 1);
  EXPECT_FALSE(gm->bCompleteBigStage);
}

TEST_F(StageList, AClearReachedWithoutTheListOpensItOnThatStage) {
  Start({.cleared = 8});
  OpenList();
  Tap(Normal(1));  // the list remembers item 1 of page 3's neighbour
  ComeBackFromPlay(false);
  Wait(1.1f);
  // With the list closed, the return after the clear has to open it without help and cannot rely
  // on the page or item chosen earlier.
  list->ClickExit();
  Wait(0.5f);
  // A puzzle of page 4 opened straight away (--play): stage 10, piece 1.
  Picross::Stage& stage = catalogue->ActiveChapter()->stages[9];
  // The stage is set directly in the catalogue, so the list has no tap from which to learn the
  // page or the item. It has to find both from the active stage.
  catalogue->SetActiveStage(&stage);
  catalogue->bigCompleteIdx = {0};
  // Slot 12 is the first one after stage 9's slots 8-11, which makes it piece 0 of stage 10.
  ClearSlot(12);
  ComeBackFromPlay(true);
  Wait(list->fAniScene + 2.5f);
  EXPECT_TRUE(list->gameObject()->activeSelf());
  EXPECT_EQ(gm->iNowPage, 4);
  // List type 1 goes with listType_2, the big items; the index below counts from 0 as well.
  EXPECT_EQ(list->iListType, 1);
  EXPECT_EQ(list->iSelIdx, 0) << "stage 10 is the first big item of page 4";
  EXPECT_FLOAT_EQ(Alpha(Cell(1, 1, "StageImage")), 1);
  EXPECT_FALSE(gm->bCompleteStage);
}

// Two big stages on a page: the first one's name and the second one's number keep apart.
TEST_F(StageList, StackedBigStagesKeepTheirLabelsApart) {
  // Chapter 1 is viewed as a finished chapter, so the upper item has its name to show.
  Start({.chapter = 2, .viewed = 1});
  OpenList();
  Page(4);  // stages 10 and 11
  ASSERT_TRUE(ListPart("ListType_2/BigStageBtn2")->activeSelf());
  engine::Vec2 name[4], info[4];
  ListPart("ListType_2/BigStageBtn1/TxtName")->rectTransform().GetCanvasCorners(name);
  ListPart("ListType_2/BigStageBtn2/TxtInfo")->rectTransform().GetCanvasCorners(info);
  // Corner 0 is at the lower edge and corner 1 at the upper one, so this is the gap from the
  // bottom of the first label to the top of the second, in canvas units.
  EXPECT_GE(name[0].y - info[1].y, 16) << "room between the two labels";
}

// The house ads ask for the last picture of every chapter behind the player while another chapter
// is viewed; every chapter's list must still show its own pictures.
TEST_F(StageList, EveryClearedItemShowsItsOwnPictureWhateverTheAdsAskedFor) {
  // Progress in chapter 11 means that all ten chapters are finished, and the view starts at
  // chapter 10.
  Start({.chapter = 11});
  // A failed ASSERT leaves only this lambda, so one wrong item is reported and the walk goes on to
  // the others.
  auto showsRect = [&](engine::Image* image, std::optional<RectInt> rect, const std::string& what) {
    ASSERT_TRUE(rect) << what;
    ASSERT_NE(image->sprite(), nullptr) << what;
    EXPECT_EQ(image->sprite()->pixels(), catalogue->CreateTexture(*rect, true)->pixels()) << what;
  };
  for (int chapter = 10; chapter >= 1; --chapter) {
    ASSERT_EQ(gm->iChapter, chapter);
    // The ads make their requests before the list opens, so that the list has to cope with
    // whatever they left behind in the catalogue.
    HouseAdCreatives();
    OpenList();
    int page = gm->iNowPage;
    for (;;) {
      const std::string at = "chapter " + std::to_string(chapter) + " page " + std::to_string(page);
      // Items that are hidden or have no stage are passed over, since a page need not fill all of
      // its places.
      for (NormalInfo& item : list->listType_1)
        if (item.host->activeSelf() && item.stageInfo)
          showsRect(item.stageImage, Picross::StageRect(*item.stageInfo), at + " " + item.stageInfo->name);
      for (Bignfo& item : list->listType_2) {
        if (!item.rtBig->gameObject()->activeSelf() || !item.stageInfo) continue;
        // A big item is checked twice over: the picture of the whole stage here, then the part of
        // it that belongs to each visible cell.
        showsRect(item.completedImage, Picross::StageRect(*item.stageInfo), at + " " + item.stageInfo->name);
        for (SplitInfo& cell : item.stageBtnList)
          if (cell.goHost->activeSelf())
            showsRect(cell.stageImage, Picross::SplitRect(*item.stageInfo, cell.iSplitIdx),
                      at + " " + item.stageInfo->name + " piece " + std::to_string(cell.iSplitIdx));
      }
      // The right button is disabled on the last page, which ends the walk whatever number of
      // pages the chapter has.
      if (!list->btnR->interactable) break;
      list->ClickPageMove("R");
      Wait(0.9f);
      ++page;
    }
    // The list has to be closed first, because the arrow tapped next belongs to the map under it.
    // The ASSERT at the top of the next round confirms that the chapter did change.
    list->ClickExit();
    Wait(0.6f);
    if (chapter > 1) {
      Tap(MapPart("Content/Ui2/Page/BtnL"));
      Wait(3.1f);
    }
  }
}

}  // namespace
