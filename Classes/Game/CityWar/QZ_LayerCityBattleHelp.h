// The city battle's rules.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the "des" attribute of the root of "xml/citybattle.xml"
// (empty when the file or the attribute is missing).
class QZ_LayerCityBattleHelp : public QZ_LayerCommonHelp {
public:
    static constexpr const char* kTable = "xml/citybattle.xml";

    static QZ_LayerCityBattleHelp* create();
    void loadDetail(std::string& text) override;
};
