// The star-up rules popup.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the first "des" element of "xml/spuerstar_help_content.xml".
class QZ_LayerStarGerHelp : public QZ_LayerCommonHelp {
public:
    static constexpr const char* kTable = "xml/spuerstar_help_content.xml";
    static QZ_LayerStarGerHelp* create();
    void loadDetail(std::string& text) override;
};
