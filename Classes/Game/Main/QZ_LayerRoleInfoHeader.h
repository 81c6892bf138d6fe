// The main scene's role info header: name, level, currencies, portrait and the talent marker.
#pragma once

#include "engine/Layer.h"

// TODO: stand-in of the role info header; the main screen's work replaces it with its layout,
// the currency and energy labels, the portrait and the talent marks. Here refreshTalentPc only
// counts its calls (and logs "QZ_LayerRoleInfoHeader::refreshTalentPc").
class QZ_LayerRoleInfoHeader : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QZ_LayerRoleInfoHeader)

    void refreshTalentPc();
    int getTalentRefreshCount() const { return m_talentRefreshes; }

private:
    int m_talentRefreshes = 0;
};
