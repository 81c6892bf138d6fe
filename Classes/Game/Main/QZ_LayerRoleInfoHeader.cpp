#include "Game/Main/QZ_LayerRoleInfoHeader.h"

#include "engine/Log.h"

void QZ_LayerRoleInfoHeader::refreshTalentPc() {
    ++m_talentRefreshes;
    engine::log("QZ_LayerRoleInfoHeader::refreshTalentPc");
}
