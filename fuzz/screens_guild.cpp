// The screen sequence fuzzer (ScreenSequence.h) over the guild, city war, red cliff, world war, blood
// war and palace screens.
#include "ScreenSequence.h"

QZ_SCREEN_FAMILY("RowsGuild.cpp", "RowsGuildGarrison.cpp", "RowsGuildServices.cpp", "RowsGuildWar.cpp", "RowsCityWar.cpp",
                 "RowsQZWar.cpp", "RowsRedCliff.cpp", "RowsRedCliffEnd.cpp", "RowsWorldWar.cpp", "RowsBloodWar.cpp",
                 "RowsPalace.cpp")
