#include "game/results/popup_reset_all.h"

ENGINE_REGISTER_COMPONENT(PopupResetAll);
