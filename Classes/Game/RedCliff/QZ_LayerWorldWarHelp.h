// The world war's rules.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the first "des" element under the root of
// "xml/worldking.xml"; empty (and logged) when the file or the element is missing.
class QZ_LayerWorldWarHelp : public QZ_LayerCommonHelp {
public:
    static constexpr const char* kTable = "xml/worldking.xml";

    static QZ_LayerWorldWarHelp* create();
    void loadDetail(std::string& text) override;
};
