/*
 * Registers the life mode question with the engine; its behaviour comes from PopupSetQuestion.
 */
#include "game/results/popup_mode.h"

ENGINE_REGISTER_COMPONENT(PopupMode);
