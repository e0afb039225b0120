#include "game/results/popup_exit.h"

ENGINE_REGISTER_COMPONENT(PopupExit);
