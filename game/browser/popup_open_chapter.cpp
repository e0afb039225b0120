#include "game/browser/popup_open_chapter.h"

ENGINE_REGISTER_COMPONENT(PopupOpenChapter);
