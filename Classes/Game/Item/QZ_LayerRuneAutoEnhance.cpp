/*
 * Supplies the rune rules for the popup that gains several ranks at once: which runes may be
 * eaten, what they give and what a number of ranks costs. The sums rest on the cumulative
 * experience totals in QZ_RuneData, and the materials come from the item store's rune list.
 */
#include "Game/Item/QZ_LayerRuneAutoEnhance.h"

#include "Common/QZ_Format.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

QZ_LayerRuneAutoEnhance* QZ_LayerRuneAutoEnhance::create(uint64_t itemUID, engine::Array* materials) {
    auto* popup = new QZ_LayerRuneAutoEnhance();
    return engine::autoreleasedIfInit(popup, popup->initPopup(itemUID, materials, kLayout));
}

QZ_LayerRuneAutoEnhance::~QZ_LayerRuneAutoEnhance() { engine::safeRelease(m_pTip); }

bool QZ_LayerRuneAutoEnhance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerRankAutoEnhance);
    QZ_BIND_MEMBER("m_pTip", engine::LabelTTF*, m_pTip);
    return false;
}

// The rank test leaves out runes that were ranked up themselves, the ones for which the enhance
// screen asks for confirmation.
bool QZ_LayerRuneAutoEnhance::eligible(const ItemData* item, const ItemTemplete*) const {
    return item->getItemGerID() == 0 && item->getItemRank() == 0;
}

int64_t QZ_LayerRuneAutoEnhance::gainOf(const ItemData* item) const { return item->getExp(); }

int QZ_LayerRuneAutoEnhance::maxRanks(uint8_t rank, uint8_t star, int64_t experience, int64_t total) const {
    QZ_RuneData* runes = QZ_RuneData::getInstance();
    // Searches down from rank 9 for the first one the total can pay. At rank 2 with experience 250
    // and total 200, a rank 4 total of 500 needs 250 and fails, a rank 3 total of 300 needs 50 and
    // passes, so the result is 1.
    int r = 9;
    while (r >= rank && runes->getExpByRank(static_cast<uint8_t>(r), star) - experience > total) --r;
    return r - rank;
}

int64_t QZ_LayerRuneAutoEnhance::needFor(uint8_t rank, int chosen, uint8_t star, int64_t experience) const {
    // Experience already gained counts: from 250 to a rank total of 300 only 50 is needed.
    return QZ_RuneData::getInstance()->getExpByRank(static_cast<uint8_t>(rank + chosen), star) - experience;
}

void QZ_LayerRuneAutoEnhance::showAttributes(const ItemTemplete* t, uint8_t from, uint8_t to) {
    QZ_RuneData* runes = QZ_RuneData::getInstance();
    for (uint8_t which = 0; which < 2; ++which) {
        const int32_t now = runes->getAttrValueByRank(t->getItemID(), from, which);
        const int32_t then = runes->getAttrValueByRank(t->getItemID(), to, which);
        // A line is hidden only when both values are 0, so an attribute that starts at 0 and grows
        // still shows.
        setLine(which, QZ_Format::fill("%s : %d->%d", QZ_RuneData::getRuneTypeDes(runes->getRuneType(t->getItemID(), which)),
                                       now, then),
                now != 0 || then != 0);
    }
}

bool QZ_LayerRuneAutoEnhance::refuse() const {
    if (m_maxLevel != 0 && m_materials->count() != 0) return false;
    QZ_Message::sharedQZ_Message()->showMessage("背包符文不足，无法升阶哦");
    return true;
}

// True once the item manager's multi-eat array is empty.
bool QZ_LayerRuneAutoEnhance::replyNow() const { return ItemManager::getInstance()->getMultiEatArray().empty(); }

std::vector<ItemData*> QZ_LayerRuneAutoEnhance::candidates() const {
    std::vector<ItemData*> out;
    for (ItemData* rune : *ItemManager::getInstance()->runeArray) out.push_back(rune);
    return out;
}

void QZ_LayerRuneAutoEnhance::decorate() {
    if (!m_pTip) return;
    m_pTip->setString("");
    m_pTip->setVisible(true);
}
