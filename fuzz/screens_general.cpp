// The screen sequence fuzzer (ScreenSequence.h) over the general, item and factory screens.
#include "ScreenSequence.h"

QZ_SCREEN_FAMILY("RowsGeneral.cpp", "RowsGeneralGrowth.cpp", "RowsItem.cpp", "RowsItemScreens.cpp", "RowsFactory.cpp")
