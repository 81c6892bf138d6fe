// The workshop help popup.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the "des" attribute of the root of "xml/smelt_produce_help_content.xml"
// (empty when the file or the attribute is missing).
class QZ_LayerSmeltProduceHelp : public QZ_LayerCommonHelp {
public:
    static constexpr const char* kTable = "xml/smelt_produce_help_content.xml";

    static QZ_LayerSmeltProduceHelp* create();
    void loadDetail(std::string& text) override;
};
