/*
 * Lists the player's gems for one of several purposes, set by the mode given to create. initList
 * filters the item manager's gems by that mode, sorts them and builds the window; makeRow picks
 * the row kind from the same mode. A choice returns through chooseCallback for a compose material
 * or inlayCallback for a hole, and both store the uid and pass it to the gem screen.
 */
#include "Game/Item/QZ_LayerPreciousList.h"

#include <utility>
#include <vector>

#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemViewIds.h"
#include "Game/Item/PreciousScreenIds.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/QZ_PreciousData.h"
#include "engine/Array.h"

using namespace PreciousScreen;

QZ_LayerPreciousList* QZ_LayerPreciousList::create(int mode, QZ_LayerPrecious* gemScreen) {
    auto* list = new QZ_LayerPreciousList(mode, gemScreen);
    return engine::autoreleasedIfInit(list, list->initList());
}

QZ_LayerPreciousList::QZ_LayerPreciousList(int mode, QZ_LayerPrecious* gemScreen)
    : QZ_LayerPreciousRowList(gemScreen), m_holeType(mode) {}

bool QZ_LayerPreciousList::initList() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    // May be null; the material mode then leaves out no gem for being in a compose slot.
    QZ_LayerPrecious* screen = getGemScreen();
    for (ItemData* gem : *ItemManager::getInstance()->preciousArray) {
        const uint16_t id = static_cast<uint16_t>(gem->getItemID());
        const bool inlaid = gems->checkPreciousIsInlaid(gem->getItemUID());
        // Stays false for a mode that no branch knows, which gives an empty list. For hole modes
        // the wanted type is the mode less 10000, so 10003 keeps free gems of type 3.
        bool keep = false;
        if (m_holeType == kListBrowse) keep = true;
        else if (m_holeType == kListMaterial)
            keep = !inlaid && !(screen && screen->checkPreciousIsSelect(gem->getItemUID())) &&
                   gems->getPreciousLvById(id) <= kMaxComposeLevel;
        else if (m_holeType >= kListHoleFirst && m_holeType < kListHoleAny)
            keep = !inlaid && gems->getPreciousTypeById(id) == m_holeType - 10000;
        else if (m_holeType == kListHoleAny) keep = !inlaid;
        if (keep) m_candidates->addObject(gem);
    }
    sortPrecious();
    build(kLayout, false);
    return true;
}

void QZ_LayerPreciousList::sortPrecious() {
    ItemManager* items = ItemManager::getInstance();
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    struct Keyed {
        ItemData* gem;
        bool inlaid;
        int32_t quality, level, id;
    };
    std::vector<Keyed> rows;
    rows.reserve(m_candidates->count());
    for (engine::Ref* r : *m_candidates) {
        auto* gem = static_cast<ItemData*>(r);
        const ItemTemplete* t = items->findItemTemplete(gem->getItemID());
        // A gem without a template counts as star 0. Star 4 with rank 2 gives 42 and so comes
        // before star 3 with rank 9, which gives 39.
        rows.push_back({gem, gems->checkPreciousIsInlaid(gem->getItemUID()),
                        (t ? t->getItemStar() : 0) * 10 + gem->getItemRank(), gem->getItemLevel(),
                        static_cast<int32_t>(gem->getItemID())});
    }
    auto before = [](const Keyed& a, const Keyed& b) {
        if (a.inlaid != b.inlaid) return a.inlaid;
        if (a.quality != b.quality) return a.quality > b.quality;
        if (a.level != b.level) return a.level > b.level;
        return a.id > b.id;
    };
    // Gems with equal keys may change places: for B1, B2, A, where A belongs first, A is swapped
    // with B1 and the result is A, B2, B1. Another sort algorithm could order such ties
    // differently.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (before(rows[j], rows[i])) std::swap(rows[i], rows[j]);
    // The sorted order is collected in a second array before m_candidates is emptied, so the gems
    // are in at least one array throughout.
    engine::Array* held = engine::Array::create();
    for (const Keyed& k : rows) held->addObject(k.gem);
    m_candidates->removeAllObjects();
    m_candidates->addObjectsFromArray(held);
}

QZ_NodeItemUnit* QZ_LayerPreciousList::makeRow(ItemData* item, unsigned) {
    if (m_holeType == kListBrowse) {
        QZ_NodeItemUnit* row = QZ_NodeItemUnit::create(ItemView::kRowGemBag, item);
        // Only the browse mode can contain inlaid gems, so only its rows need the mark.
        if (row && QZ_PreciousData::getInstance()->checkPreciousIsInlaid(item->getItemUID())) row->onInitSelect(true);
        return row;
    }
    return QZ_NodeItemUnit::create(m_holeType == kListMaterial ? ItemView::kRowGemMaterial : ItemView::kRowGemInlay, item);
}

void QZ_LayerPreciousList::chooseCallback(uint64_t gemUID) {
    m_chosen = gemUID;
    if (QZ_LayerPrecious* screen = getGemScreen()) screen->addPreciousNew(gemUID);
}

void QZ_LayerPreciousList::inlayCallback(uint64_t gemUID) {
    m_inlaid = gemUID;
    if (QZ_LayerPrecious* screen = getGemScreen()) screen->inlayChoosePrecious(gemUID);
}
