#include "Game/CityWar/QZ_LayerQZWarMap.h"

#include "engine/Log.h"

void QZ_LayerQZWarMap::gotoAllResultView() { engine::log("QZ_LayerQZWarMap::gotoAllResultView"); }
