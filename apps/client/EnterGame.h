// The runner's road into the game on a dev server: account login, role creation, first general,
// loading, the login notice and the main scene, each screen pressed on as a player would.
#pragma once

// One call from main: takes "--enter-game RUN" out of the arguments (RUN names the run in its
// lines) and, when it was given, waits for the first-login screen to hold the platform login's
// account, presses its login (the screen sends 12301 and 10001 and goes on to the story, role
// creation or the loading), and presses the commit of role creation, the first general and its
// confirm, and the notice's enter button, printing one line per step. Needs --account-server.
// "--drop-in-game" then sends a push setting in the main scene (the dev scenario drops the
// connection on it) and presses the reconnection dialog, back through the reconnect scene.
namespace EnterGame {
void setUp(int& argc, char** argv);
}
