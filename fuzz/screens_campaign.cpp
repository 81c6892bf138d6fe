// The screen sequence fuzzer (ScreenSequence.h) over the campaign, dungeon, side-mode, climb and fight screens.
#include "ScreenSequence.h"

QZ_SCREEN_FAMILY("RowsCampaign.cpp", "RowsDungeon.cpp", "RowsSideModes.cpp", "RowsClimb.cpp", "RowsFight.cpp")
