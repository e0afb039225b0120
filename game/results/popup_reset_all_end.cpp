#include "game/results/popup_reset_all_end.h"

ENGINE_REGISTER_COMPONENT(PopupResetAllEnd);
