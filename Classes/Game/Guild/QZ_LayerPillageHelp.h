// The garrison's rules.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the "des" attribute of the root of
// "xml/coalition_station/station_introduction.xml".
class QZ_LayerPillageHelp : public QZ_LayerCommonHelp {
public:
    static constexpr const char* kTable = "xml/coalition_station/station_introduction.xml";

    static QZ_LayerPillageHelp* create();
    void loadDetail(std::string& text) override;
};
