// The dragon treasure rules.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the first "des" element under the root of
// "xml/worldking.xml"; it stands alone on a scene of its own, which its close button pops.
class QZ_LayerDragonTreasureHelp : public QZ_LayerCommonHelp {
public:
    static QZ_LayerDragonTreasureHelp* create();
    void loadDetail(std::string& text) override;
    void onCloseClick(engine::Ref* sender) override;
};
