// The runner's login walk: follows the login road to the account login, printing each step.
#pragma once

namespace LoginWalk {

// Takes the walk's options out of argv: --login-walk (platform login, type 9), --own-accounts
// (own accounts, type 1) and --account-server URL (the dev server's base: "account/" and
// "check/" below it). False on a bad option.
bool setUp(int& argc, char** argv);
bool enabled();
// Once per frame: prints each new step and presses the login button once a server is chosen.
void frame();
// The road ended at the loading layer or the story (success), or cannot go on.
bool finished();
bool succeeded();

}  // namespace LoginWalk
