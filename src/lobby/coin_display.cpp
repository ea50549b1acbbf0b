/*
 * Looks the display up on each call, so no pointer to it outlives a scene load.
 */
#include "lobby/coin_display.h"

#include "lobby/lobbyConrollewr.h"
#include "platform/scene/engine.h"

namespace lobby {

void refreshCoinDisplay() {
    if (lobbyConrollewr* display = nf::findFirst<lobbyConrollewr>())
        display->updateTxt();
}

} // namespace lobby
