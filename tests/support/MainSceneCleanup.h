// Ends every process-wide service that the main scene, its screens and their red dots touch.
#pragma once

namespace testsupport {

// Removes the running scene's children, then destroys the data managers and services the main scene family makes on first use (as leaving
// the game does), so that tests end without live objects. Safe to call when none exists.
void destroyMainSceneSingletons();

// Ends what the screens and sharing make beside the main scene's services (the automatic fight's
// records, the microblog and chat bindings, the window manager, the role, its generals and titles),
// before the wire goes.
void destroyScreenServices();

}  // namespace testsupport
