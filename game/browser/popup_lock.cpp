#include "game/browser/popup_lock.h"

ENGINE_REGISTER_COMPONENT(PopupLock);
