#include "game/browser/list_view.h"

ENGINE_REGISTER_COMPONENT(ListView);
