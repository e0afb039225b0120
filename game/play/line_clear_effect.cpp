/*
 * Plays the sweep of dots over one completed line. SetStartSize must come first: it reads the
 * direction from the object's name, collects the dots and sizes them for the puzzle. StartEffect
 * then stores the colour, line and origin in fields, and PlayEffect reads them after the delay, so
 * a second StartEffect in between changes what the first one shows.
 */
#include "game/play/line_clear_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/play/repeated_views.h"
#include "game/play/sweep_order.h"

ENGINE_REGISTER_COMPONENT(LineClearEffect);

void LineClearEffect::DescribeFields(engine::FieldList& f) {
  f.Add("fAlphaIni", fAlphaIni);
  f.Add("canvasGroup", canvasGroup);
}

void LineClearEffect::SetStartSize(int iSize, int iCount) {
  iPuzzleNum = iCount;
  sType = name().substr(0, name().find('_'));
  iCellSize = iSize;
  // The dots are collected once; later puzzles only resize them and show the first iCount.
  if (cells.empty()) {
    auto named = [](int i) { return "dot (" + std::to_string(i) + ")"; };
    for (engine::GameObject* dot : RepeatedChildren(gameObject(), named, 20)) {
      auto* image = dot->GetComponent<engine::Image>();
      if (!image) {
        engine::Log::Warning("LineClearEffect: " + dot->Path() + " has no Image");
        break;
      }
      cells.push_back(image);
      cellsrt.push_back(&dot->rectTransform());
    }
  }
  float size = static_cast<float>(iSize);
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    cells[i]->gameObject()->SetActive(i < iCount);
    // One dot over each cell of the line.
    cellsrt[i]->SetSize({size, size});
    // With 48-unit cells, dot 2 sits at x = 96 in a row, or at y = -96 in a column, since y falls
    // downwards.
    cellsrt[i]->anchoredPosition = IsRow() ? engine::Vec2{i * size, 0} : engine::Vec2{0, -i * size};
  }
  if (IsRow())
    rectTransform().SetSizeWithCurrentAnchors(engine::Axis::Vertical, static_cast<float>(iSize));
  else
    rectTransform().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, static_cast<float>(iSize));
}

void LineClearEffect::StartEffect(engine::Color color, int idx2, int iMoveX2, int iMoveY2, float fDelay) {
  selColorNumBg = color;
  idx = idx2;
  iMoveX = iMoveX2;
  iMoveY = iMoveY2;
  Invoke("PlayEffect", fDelay, [this] { PlayEffect(); });
}

void LineClearEffect::PlayEffect() {
  // Fewer dots than cells may have been found; stopping at zero also keeps the clamp below valid,
  // as it needs n of at least 1.
  int n = std::min(iPuzzleNum, static_cast<int>(cells.size()));
  if (n <= 0) return;
  if (canvasGroup) canvasGroup->alpha = 1;
  for (int i = 0; i < n; ++i) cells[i]->color = selColorNumBg.WithAlpha(0);
  auto& rt = rectTransform();
  // Moves the strip across its own direction only: row index 3 with 48-unit cells lies at y =
  // -144.
  if (IsRow())
    rt.anchoredPosition.y = static_cast<float>(-idx * iCellSize);
  else
    rt.anchoredPosition.x = static_cast<float>(idx * iCellSize);
  gameObject()->SetActive(true);

  // Stops a sweep still running on this strip before the same dots are animated again.
  aniSequence.Kill();
  aniSequence = engine::Sequence::Create();
  auto fadeDot = [this](int i) {
    engine::Image* dot = cells[i];
    return engine::tween::To<float>([dot] { return dot->color.a; }, [dot](float a) { dot->color.a = a; }, fAlphaIni,
                                    TWEEN_DELAY)
        .SetLink(dot->gameObject());
  };
  // The origin is the 1-based column for a row strip and the 1-based row for a column strip.
  int origin = std::clamp(IsRow() ? iMoveX : iMoveY, 1, n);
  for (const auto& step : SweepSteps(n, origin)) {
    // The first dot of a step waits for the step before it; the others join it and light at the
    // same time.
    aniSequence.Append(fadeDot(step[0]));
    for (std::size_t j = 1; j < step.size(); ++j) aniSequence.Join(fadeDot(step[j]));
  }
  if (canvasGroup) {
    engine::CanvasGroup* group = canvasGroup;
    aniSequence.Append(engine::tween::To<float>([group] { return group->alpha; },
                                                [group](float a) { group->alpha = a; }, 0.0f, TWEEN_DELAY));
  } else {
    aniSequence.AppendInterval(TWEEN_DELAY);
  }
  aniSequence.OnComplete([this] { gameObject()->SetActive(false); });
}
