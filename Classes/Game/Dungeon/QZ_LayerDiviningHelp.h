// The divining rules popup.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the root attribute "des" of "xml/divine_help_content.xml";
// empty when the file cannot be read.
class QZ_LayerDiviningHelp : public QZ_LayerCommonHelp {
public:
    static QZ_LayerDiviningHelp* create();
    void loadDetail(std::string& text) override;
};
