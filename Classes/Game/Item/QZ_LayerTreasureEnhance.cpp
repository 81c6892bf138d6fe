/*
 * Fills in the treasure side of the shared rank-up screen: experience arithmetic, attribute lines,
 * top-rank display, material rules and the screens reached from here. The base class holds the
 * target's uid and the chosen materials, and the list, the auto popup and the eat request are all
 * given that same material array. The experience methods share one table whose entry r belongs to
 * rank r + 1, so an offset changed in one of them has to be changed in the others. At the top
 * rank, treasures above 4 stars are led on to the forge screen, while the others get a message.
 */
#include "Game/Item/QZ_LayerTreasureEnhance.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerListTreasureEnhance.h"
#include "Game/Item/QZ_LayerTreasureAutoEnhance.h"
#include "Game/Item/QZ_LayerTreasureForge.h"
#include "Game/Item/TreasureAttributeLines.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"

namespace {
// The largest value that fits the 16-bit argument reachOf passes on.
constexpr int64_t kLookupMax = 0xFFFF;
}

QZ_LayerTreasureEnhance* QZ_LayerTreasureEnhance::create(unsigned long long uid) {
    auto* screen = new QZ_LayerTreasureEnhance();
    return engine::autoreleasedIfInit(screen, screen->initEnhance(uid, kLayout));
}

// The texts are a function-local static, built on the first call, so the returned reference stays
// valid after the call.
const QZ_LayerRankEnhance::Texts& QZ_LayerTreasureEnhance::texts() const {
    static const Texts kTexts{"炼化至少需要一张宝物卡。", "有炼化过的宝物会被吞噬，请确定是否需要吞噬掉它？",
                              "请选择需要炼化的宝物.", "选择宝物", "无法在添加宝物了最多选择4个"};
    return kTexts;
}

// The flat 10 means that a treasure without experience still counts: 0 gives 10, and 250 gives
// 260.
int64_t QZ_LayerTreasureEnhance::gainOf(const ItemData* material) const { return material->getExp() + 10; }

// Entry r of the table is the total at which rank r + 1 is reached; rank 0 reads entry 255, so 0.
void QZ_LayerTreasureEnhance::expRange(uint8_t rank, uint8_t star, int64_t& low, int64_t& high) const {
    ItemManager* items = ItemManager::getInstance();
    // For rank 3 the range runs from entry 2, where rank 3 began, to entry 3, where rank 4 begins.
    low = items->getExpByRank(static_cast<uint8_t>(rank - 1), star);
    high = items->getExpByRank(rank, star);
}

uint8_t QZ_LayerTreasureEnhance::reachOf(int64_t experience, uint8_t star) const {
    // The clamp has to come before the narrowing: 70000 cast directly to 16 bits would become 4464
    // and look up far too low a rank. Stars are folded into two groups, so 3 is looked up as 4 and
    // 6 as 5.
    return ItemManager::getInstance()->getRankByExp(static_cast<uint16_t>(std::min(experience, kLookupMax)),
                                                    star > 4 ? 5 : 4);
}

// Entry 8 is the total for rank 9, the top rank.
int64_t QZ_LayerTreasureEnhance::topTotal(uint8_t star) const { return ItemManager::getInstance()->getExpByRank(8, star); }

// Gives the same value as the high end of expRange for this rank.
int64_t QZ_LayerTreasureEnhance::nextTotal(uint8_t rank, uint8_t star) const {
    return ItemManager::getInstance()->getExpByRank(rank, star);
}

// A fifth and later line overwrite the fourth.
void QZ_LayerTreasureEnhance::showAttributes(const ItemTemplete* t, uint8_t rank, const uint8_t* reach) {
    ItemManager* items = ItemManager::getInstance();
    int line = 0;
    TreasureAttributeLines::each(t, [&](uint16_t type, const std::string& name, bool decimal, int32_t) {
        const int32_t now = items->getTresureOtherAttributeValue(static_cast<uint16_t>(type - 3), rank);
        std::string text;
        // A null reach means there is no rank to preview, so the current value stands alone.
        // Decimal attributes are kept in hundredths of a percent: 1250 is shown as 12.50%.
        if (reach) {
            const int32_t then = items->getTresureOtherAttributeValue(static_cast<uint16_t>(type - 3), *reach);
            text = decimal ? QZ_Format::fill("%s : %.2f%%->%.2f%%", name, now / 100.0, then / 100.0)
                           : QZ_Format::fill("%s : %d->%d", name, now, then);
        } else {
            text = decimal ? QZ_Format::fill("%s : %.2f%%", name, now / 100.0) : QZ_Format::fill("%s : %d", name, now);
        }
        setLine(line, text, true);
        if (line < kSlots - 1) ++line;
    });
}

void QZ_LayerTreasureEnhance::showTopRank(const ItemTemplete* t) {
    const uint8_t star = t->getItemStar();
    // Other star counts leave the screen as it is. For 4 and 5 stars the buttons give way to the
    // node that fits: the forge offer for 5, the top-rank notice for 4.
    if (star != 5 && star != 4) return;
    for (engine::ControlButton* b : {m_pCollect, m_pUpdateBt})
        if (b) b->setVisible(false);
    if (star == 5 && m_pNodeForge) m_pNodeForge->setVisible(true);
    if (star == 4 && m_pNodeRankMaxTip) m_pNodeRankMaxTip->setVisible(true);
    if (m_pHeightLevelNode) m_pHeightLevelNode->setVisible(false);
}

// Returns true on both paths; rankUp only picks the wording for treasures that have no forge to go
// to.
bool QZ_LayerTreasureEnhance::atTopRank(const ItemTemplete* t, bool rankUp) {
    if (t->getItemStar() > 4) {
        onForge();
        return true;
    }
    QZ_Message::sharedQZ_Message()->showMessage(rankUp ? "已经达到最大品阶." : "已经是最高品阶了");
    return true;
}

void QZ_LayerTreasureEnhance::onForge() {
    if (QZ_LayerTreasureForge* forge = QZ_LayerTreasureForge::create(m_itemUID)) replaceLayer(forge, false);
}

// Rank 0 does not mean no experience: a treasure with some progress towards rank 1 still passes,
// and gainOf counts that experience too.
bool QZ_LayerTreasureEnhance::eligibleForFill(const ItemData* item, const ItemTemplete* t) const {
    return item->getItemGerID() == 0 && item->getItemRank() == 0 && t->getItemStar() <= 4;
}

void QZ_LayerTreasureEnhance::sendEat() {
    QZ_Message::sharedQZ_Message()->showMessage(" ", 60);
    ItemManager::getInstance()->cs_item_eat(m_itemUID, m_materials);
}

// Asks with a two-choice box; one choice calls messageboxTipGo on this screen, and null is passed
// in place of a second handler.
void QZ_LayerTreasureEnhance::onNothingToFill() {
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText("60000019").c_str(),
                                                QZ_TextMgr::getText("60000010").c_str(),
                                                QZ_TextMgr::getText("60000011").c_str(), this,
                                                menu_selector(QZ_LayerTreasureEnhance::messageboxTipGo), nullptr);
}

void QZ_LayerTreasureEnhance::messageboxTipGo(engine::Ref*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // A level equal to the limit is enough; only a lower one gets the message naming the required
    // level.
    if (role->getLevel() < role->getRolePlunderLimit()) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey("10000218", role->getRolePlunderLimit()).c_str());
        return;
    }
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(3, 32, false);
}

QZ_LayerWindow* QZ_LayerTreasureEnhance::makeList(bool materials) {
    // Without materials the list receives null instead of the array, and so only knows the target.
    return QZ_LayerListTreasureEnhance::create(m_itemUID, materials ? m_materials : nullptr);
}

QZ_LayerWindow* QZ_LayerTreasureEnhance::makeAutoPopup() {
    return QZ_LayerTreasureAutoEnhance::create(m_itemUID, m_materials);
}

std::vector<ItemData*> QZ_LayerTreasureEnhance::candidates() const {
    std::vector<ItemData*> out;
    for (ItemData* treasure : *ItemManager::getInstance()->treasureArray) out.push_back(treasure);
    return out;
}
