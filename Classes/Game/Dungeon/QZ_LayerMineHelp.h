// The mining rules.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the "des" attribute of the root of
// "xml/mine_data/mine_help_content.xml" (empty when the file or the attribute is missing).
class QZ_LayerMineHelp : public QZ_LayerCommonHelp {
public:
    static QZ_LayerMineHelp* create();
    void loadDetail(std::string& text) override;
};
