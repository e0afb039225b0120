#include "game/browser/intro_story.h"

ENGINE_REGISTER_COMPONENT(IntroStory);
