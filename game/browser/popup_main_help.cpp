#include "game/browser/popup_main_help.h"

ENGINE_REGISTER_COMPONENT(PopupMainHelp);
