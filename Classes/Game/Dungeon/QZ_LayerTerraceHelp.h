// The terrace's rules.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerCommonHelp.h"

// The common help popup whose text is the "des" attribute of the root of
// "xml/treeace/treeaceplan.xml" (empty when the file or the attribute is missing).
class QZ_LayerTerraceHelp : public QZ_LayerCommonHelp {
public:
    static QZ_LayerTerraceHelp* create();
    void loadDetail(std::string& text) override;
};
