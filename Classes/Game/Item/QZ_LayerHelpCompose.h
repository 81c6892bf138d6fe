// The gem help popup on composing.
#pragma once

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup with the first "des" text of its file (GemHelpText).
class QZ_LayerHelpCompose : public QZ_LayerCommonHelp {
public:
    static QZ_LayerHelpCompose* create();
    void loadDetail(std::string& text) override;
};
