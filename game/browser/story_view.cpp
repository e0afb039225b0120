#include "game/browser/story_view.h"

ENGINE_REGISTER_COMPONENT(StoryView);
