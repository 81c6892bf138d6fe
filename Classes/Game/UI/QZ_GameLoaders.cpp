/*
 * Binds the game's layout class names to new loader instances on one library.
 */
#include "Game/UI/QZ_GameLoaders.h"

#include "Common/ButtonWithFXLoader.h"
#include "Common/ScrollViewEXLoader.h"
#include "Game/UI/LabelFXLoader.h"
#include "engine/NodeLoaderLibrary.h"

namespace QZ_GameLoaders {

void registerAll(engine::NodeLoaderLibrary* library) {
    // Without an argument the shared library is used, so the calls below have a target.
    if (!library) library = engine::NodeLoaderLibrary::getInstance();
    library->registerNodeLoader("LabelFX", LabelFXLoader::create());
    library->registerNodeLoader("ButtonWithFX", ButtonWithFXLoader::create());
    library->registerNodeLoader("ScrollViewEX", ScrollViewEXLoader::create());
}

}  // namespace QZ_GameLoaders
