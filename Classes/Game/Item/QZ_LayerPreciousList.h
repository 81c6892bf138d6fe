// The gem screen's gem list: the bag, the compose material choice or the inlay choice of a hole.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerPreciousRowList.h"

// Modes: 0 every gem (rows of mode 14, inlaid ones marked), 1 free gems of level 5 or lower that no
// compose slot holds (mode 15, the choice becomes the material), 10001 to 10014 free gems of the
// hole's type and 10015 every free gem (mode 16, the choice is inlaid), other modes nothing. Built
// once from the gem list and ordered by sortPrecious.
class QZ_LayerPreciousList : public QZ_LayerPreciousRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_preciouslist.ccbi";

    static QZ_LayerPreciousList* create(int mode, QZ_LayerPrecious* gemScreen);

    // Inlaid first, then quality (star x 10 + rank), level and template id, each larger first;
    // the exchange order of the list, on keys computed once.
    void sortPrecious();
    void chooseCallback(uint64_t gemUID);
    void inlayCallback(uint64_t gemUID);
    int getMode() const { return m_holeType; }
    uint64_t getChosen() const { return m_chosen; }
    uint64_t getInlaid() const { return m_inlaid; }

private:
    QZ_LayerPreciousList(int mode, QZ_LayerPrecious* gemScreen);
    bool initList();
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;

    int m_holeType = 0;
    uint64_t m_chosen = 0;
    uint64_t m_inlaid = 0;
};
