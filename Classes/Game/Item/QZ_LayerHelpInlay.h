// The gem help popup on inlaying.
#pragma once

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup with the first "des" text of its file (GemHelpText).
class QZ_LayerHelpInlay : public QZ_LayerCommonHelp {
public:
    static QZ_LayerHelpInlay* create();
    void loadDetail(std::string& text) override;
};
