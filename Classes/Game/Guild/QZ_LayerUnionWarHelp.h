// The guild war's rules.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the "des" attribute of the root of
// "xml/family_fight_help_content.xml" (empty when the file or the attribute is missing).
class QZ_LayerUnionWarHelp : public QZ_LayerCommonHelp {
public:
    static constexpr const char* kTable = "xml/family_fight_help_content.xml";

    static QZ_LayerUnionWarHelp* create();
    void loadDetail(std::string& text) override;
};
