// The runner's road into the game on a dev server: account login, role creation, first general,
// loading, the login notice and the main scene, each screen pressed on as a player would.
#pragma once

// One call from main: takes "--enter-game ACCOUNT" out of the arguments and, when it was given,
// waits for the login background, logs the account in (12301 then 10001 with the server-list
// store's values), follows the reply (role creation for a new account, the first-general choice for
// one without a general, else the loading) and presses the commit of role creation, the first
// general and its confirm, and the notice's enter button, printing one line per step. Needs --game.
// "--drop-in-game" then sends a push setting in the main scene (the dev scenario drops the
// connection on it) and presses the reconnection dialog, back through the reconnect scene.
namespace EnterGame {
void setUp(int& argc, char** argv);
}
