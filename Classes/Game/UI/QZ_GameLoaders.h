// The game's own layout loaders, registered on a loader library at start-up and by tests.
#pragma once

namespace engine {
class NodeLoaderLibrary;
}

namespace QZ_GameLoaders {

// Registers "LabelFX", "ButtonWithFX" and "ScrollViewEX" on the library (the shared one when none
// is given), replacing loaders already under those names.
void registerAll(engine::NodeLoaderLibrary* library = nullptr);

}  // namespace QZ_GameLoaders
