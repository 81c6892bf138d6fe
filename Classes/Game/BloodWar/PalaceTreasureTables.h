// The palace treasure's tables, each row's fields written as child elements in a fixed order.
#pragma once

#include <string>

#include "Game/BloodWar/BloodWarRecords.h"
#include "Game/BloodWar/PalaceTreasureRecords.h"

namespace engine {
class Array;
}

namespace PalaceTreasureTables {

// Each reader empties its list and refills it only when the file was read; false otherwise.
bool readChapters(const std::string& file, BWList<ChapterTemplate>& out);
bool readTalents(const std::string& file, BWList<PTEnhanceTemplate>& out);
bool readRewards(const std::string& file, BWList<PTRewardTemplate>& out);
bool readBuffs(const std::string& file, BWList<PTChapterBuffTemplate>& out);
// The "Dungeon" rows of one chapter file into QZ_DungeonData; rows without children are dropped.
bool readDungeons(const std::string& file, engine::Array* out);

}  // namespace PalaceTreasureTables
