#include "Game/Main/QZ_LayerMain.h"

#include "engine/Log.h"

void QZ_LayerMain::enterSubLayer(int channel) {
    engine::log("QZ_LayerMain::enterSubLayer %d", channel);
    m_channel = channel;
}
