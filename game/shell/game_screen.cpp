/*
 * Switches a page's game object on or off and exposes its id as a scene field.
 */
#include "game/shell/game_screen.h"

#include "engine/core/game_object.h"

ENGINE_REGISTER_COMPONENT(GameScreen);

void GameScreen::Show() { gameObject()->SetActive(true); }
void GameScreen::Hide() { gameObject()->SetActive(false); }
void GameScreen::DescribeFields(engine::FieldList& fields) { fields.Add("id", id); }
