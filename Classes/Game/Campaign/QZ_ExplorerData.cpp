/*
 * Joins id and type into the notification key: 12 and 4 give "chapter12type4".
 */
#include "Game/Campaign/QZ_ExplorerData.h"

#include "engine/Log.h"

std::string QZ_ExplorerData::getUitKey() const {
    return engine::formatString("chapter%dtype%d", static_cast<int>(getID()), static_cast<int>(getType()));
}
