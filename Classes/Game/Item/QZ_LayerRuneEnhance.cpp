/*
 * Supplies the rune-specific answers that the shared rank-up screen asks for. Experience
 * thresholds, ranks and attribute values come from QZ_RuneData, while the owned runes and the eat
 * request go through ItemManager. Apart from two labels it adds no state: the target's m_itemUID
 * and the chosen m_materials live in the base, and the methods here hand them on to the material
 * list, the automatic popup and the server request.
 */
#include "Game/Item/QZ_LayerRuneEnhance.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerListRuneEnhance.h"
#include "Game/Item/QZ_LayerRuneAutoEnhance.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

namespace {
// Largest experience that survives the narrowing to 16 bits in reachOf.
constexpr int64_t kLookupMax = 0xFFFF;
}

QZ_LayerRuneEnhance* QZ_LayerRuneEnhance::create(uint64_t itemUID) {
    auto* screen = new QZ_LayerRuneEnhance();
    // A screen that fails to initialise is deleted here, so the caller gets null and has nothing
    // to free.
    if (!screen->initEnhance(itemUID, kLayout)) {
        delete screen;
        return nullptr;
    }
    // Reorders the shared runeArray that candidates() copies from, so later calls see the sorted
    // order.
    ItemManager::getInstance()->sortRuneArray();
    return engine::autoreleased(screen);
}

QZ_LayerRuneEnhance::~QZ_LayerRuneEnhance() {
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pTextRankMaxTip);
}

bool QZ_LayerRuneEnhance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerRankEnhance);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pTextRankMaxTip", engine::LabelTTF*, m_pTextRankMaxTip);
    return false;
}

const QZ_LayerRankEnhance::Texts& QZ_LayerRuneEnhance::texts() const {
    // Built on the first call and kept until the program ends, so the returned reference outlives
    // the screen.
    static const Texts kTexts{"炼化至少需要一个符文", "有炼化过的符文会被吞噬，请确定是否需要吞噬掉它？", "请选择需要炼化的符文.",
                              "选择符文", "无法在添加符文了最多选择4个"};
    return kTexts;
}

int64_t QZ_LayerRuneEnhance::gainOf(const ItemData* material) const { return material->getExp(); }

// The span of the current rank: for rank 3, low is the threshold of rank 3 and high that of rank
// 4.
void QZ_LayerRuneEnhance::expRange(uint8_t rank, uint8_t star, int64_t& low, int64_t& high) const {
    QZ_RuneData* runes = QZ_RuneData::getInstance();
    low = runes->getExpByRank(rank, star);
    high = runes->getExpByRank(static_cast<uint8_t>(rank + 1), star);
}

// Clamps before narrowing: 70000 is looked up as 65535, whereas a bare cast would wrap it to 4464
// and find the rank of a much smaller total.
uint8_t QZ_LayerRuneEnhance::reachOf(int64_t experience, uint8_t star) const {
    return QZ_RuneData::getInstance()->getRankByExp(static_cast<uint16_t>(std::min(experience, kLookupMax)), star);
}

int64_t QZ_LayerRuneEnhance::topTotal(uint8_t star) const { return QZ_RuneData::getInstance()->getExpByRank(kTopRank, star); }

int64_t QZ_LayerRuneEnhance::nextTotal(uint8_t rank, uint8_t star) const {
    return QZ_RuneData::getInstance()->getExpByRank(static_cast<uint8_t>(rank + 1), star);
}

// Fills one line for each of a rune's two attributes. A null reach shows only the present value;
// otherwise values of 10 now and 15 at the reached rank read "10->15" after the name.
void QZ_LayerRuneEnhance::showAttributes(const ItemTemplete* t, uint8_t rank, const uint8_t* reach) {
    QZ_RuneData* runes = QZ_RuneData::getInstance();
    const uint16_t id = t->getItemID();
    for (uint8_t which = 0; which < 2; ++which) {
        const std::string name = QZ_RuneData::getRuneTypeDes(runes->getRuneType(id, which));
        const int32_t now = runes->getAttrValueByRank(id, rank, which);
        if (reach) {
            const int32_t then = runes->getAttrValueByRank(id, *reach, which);
            // An attribute that is zero now but grows by the reached rank still counts, hence the
            // test of both values.
            setLine(which, QZ_Format::fill("%s : %d->%d", name, now, then), now != 0 || then != 0);
        } else {
            setLine(which, QZ_Format::fill("%s : %d", name, now), now != 0);
        }
    }
}

void QZ_LayerRuneEnhance::showTopRank(const ItemTemplete*) {
    if (m_pCollect) {
        m_pCollect->setVisible(false);
        m_pCollect->setEnabled(false);
    }
    if (m_pUpdateBt) m_pUpdateBt->setVisible(false);
    if (m_pNodeRankMaxTip) m_pNodeRankMaxTip->setVisible(true);
    if (m_pHeightLevelNode) m_pHeightLevelNode->setVisible(false);
}

// The answer is true in both cases; rankUp only picks the wording.
bool QZ_LayerRuneEnhance::atTopRank(const ItemTemplete*, bool rankUp) {
    QZ_Message::sharedQZ_Message()->showMessage(rankUp ? "已经达到最大品阶." : "已经是最高品阶了");
    return true;
}

// Both conditions must hold: a rune at rank 1 is turned down even when no general wears it.
bool QZ_LayerRuneEnhance::eligibleForFill(const ItemData* item, const ItemTemplete*) const {
    return item->getItemGerID() == 0 && item->getItemRank() == 0;
}

bool QZ_LayerRuneEnhance::checkGate(uint8_t reach) const {
    return QZ_RuneData::getInstance()->checkIfCanUpToRank(reach, m_itemUID);
}

void QZ_LayerRuneEnhance::sendEat() {
    QZ_Message::sharedQZ_Message()->showMessage(" ", 15);
    ItemManager::getInstance()->cs_item_eat_ex(m_itemUID, m_materials);
}

// A reply that arrives while the multi-eat array still has entries is not to be acted on yet.
bool QZ_LayerRuneEnhance::replyNow() const { return ItemManager::getInstance()->getMultiEatArray().empty(); }

void QZ_LayerRuneEnhance::onNothingToFill() { QZ_Message::sharedQZ_Message()->showMessage("没有未升阶符文"); }

QZ_LayerWindow* QZ_LayerRuneEnhance::makeList(bool materials) {
    return QZ_LayerListRuneEnhance::create(m_itemUID, materials ? m_materials : nullptr);
}

QZ_LayerWindow* QZ_LayerRuneEnhance::makeAutoPopup() { return QZ_LayerRuneAutoEnhance::create(m_itemUID, m_materials); }

void QZ_LayerRuneEnhance::decorate() {
    if (m_pTitle) m_pTitle->setString("符文炼化");
    if (m_pTextRankMaxTip) m_pTextRankMaxTip->setString("该符文已经达到当前版本进阶上限");
}

// Copies the pointers without filtering, so a caller can reorder or trim the result and leave the
// shared array as it is; the ItemData objects themselves are not copied.
std::vector<ItemData*> QZ_LayerRuneEnhance::candidates() const {
    std::vector<ItemData*> out;
    for (ItemData* rune : *ItemManager::getInstance()->runeArray) out.push_back(rune);
    return out;
}
