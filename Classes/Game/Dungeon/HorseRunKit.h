// What the horse-run screens share: the main scene's frame hidden while they show, the way home.
#pragma once

namespace HorseRunKit {

// The main scene's role header and command bar (nothing without a main scene).
void showMainFrame(bool shown);
// The home screen (group 1, screen 0).
void goHome();

}  // namespace HorseRunKit
