// The rules of the offline-reward buy-back list.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the first "des" element under the root of
// "xml/explore_help_content.xml"; empty (and logged) when the file or the element is missing.
class QZ_LayerExploreHelp : public QZ_LayerCommonHelp {
public:
    static constexpr const char* kTable = "xml/explore_help_content.xml";

    static QZ_LayerExploreHelp* create();
    void loadDetail(std::string& text) override;
};
