/*
 * Shows a lieutenant's three current attributes with their stars and re-rolls them one set at a
 * time, free or for items, or opens the batch window. onResetWnd redraws from the line-up data,
 * counts the locks and ends in reSetCost, which prices the next re-roll and sets m_canReroll for
 * the paid button. Clicks send requests without touching the shown attributes; onReply then
 * refreshes the window once the matching answer has arrived.
 */
#include "Game/General/QZ_LayerAidGerBox.h"

#include <cstdio>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/General/EquipView.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerAidGerBatBox.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/LockCost.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* kLayout = "ccbfiles/gui_main_propertyrefresh.ccbi";
constexpr const char* kSpecialFormat = "%s专属";
constexpr const char* kValueFormat = "+%0.1f%%";
constexpr const char* kCostText = "10000369";  // cost count, item name
constexpr const char* kFreeText = "70000300";
constexpr const char* kShortText = "70000301";
constexpr const char* kVipText = "10000390";
constexpr const char* kWarnText = "10000380";
constexpr float kWaitSeconds = 15.0f;
constexpr int kBatchVip = 5;
// Sent as the kind of re-roll, and compared again in onReply to recognise the answer to it.
constexpr unsigned char kSingle = 1;

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// Lights the first count stars from the left of the array: 3 shows indexes 0-2 and hides 3 and 4.
// Zero hides all five, and a count above five simply shows all.
void showStars(engine::Sprite* const* stars, int count) {
    for (int i = 0; i < 5; ++i) show(stars[i], i < count);
}

}  // namespace

QZ_LayerAidGerBox* QZ_LayerAidGerBox::create(int position) {
    auto* box = new QZ_LayerAidGerBox();
    return engine::autoreleasedIfInit(box, box->init(position));
}

QZ_LayerAidGerBox::~QZ_LayerAidGerBox() {
    for (auto& row : m_pStars) QZ_RELEASE_MEMBER_ARRAY(row);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    engine::safeRelease(m_pLabelSpecialName);
    engine::safeRelease(m_pAtkName);
    engine::safeRelease(m_pAtkNum);
    engine::safeRelease(m_pHpName);
    engine::safeRelease(m_pHpNum);
    engine::safeRelease(m_pFree);
    engine::safeRelease(m_pMoneyRefresh);
    engine::safeRelease(m_pFreeTimes);
    engine::safeRelease(m_pTitle);
}

bool QZ_LayerAidGerBox::init(int position) {
    // The upper bound keeps the cast below lossless, as m_position holds one byte.
    if (!QZ_LayerWindow::init() || position < 0 || position > UINT8_MAX) return false;
    m_position = static_cast<uint8_t>(position);
    QZ_LayoutFile::readInto(this, kLayout, this);
    keepLockFrames();
    // Both button groups start hidden, and onResetWnd then shows exactly one of them.
    show(m_pMoneyRefresh, false);
    show(m_pFree, false);
    onResetWnd();
    // Has to follow onResetWnd, which turns on the effects of the unlocked attributes. In the
    // other order the window would open with them showing, though nothing was re-rolled.
    for (engine::Node* effect : m_pPar) show(effect, false);
    listen();
    return true;
}

bool QZ_LayerAidGerBox::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerAidBoxBase);
    // Names count from 0 here. The rows of m_pStars are special, attack and HP in that order, and
    // m_pNode follows the same order, which onResetWnd relies on.
    QZ_BIND_MEMBER_ARRAY("m_pSStar%d", engine::Sprite*, m_pStars[0], 0);
    QZ_BIND_MEMBER_ARRAY("m_pAtkStar%d", engine::Sprite*, m_pStars[1], 0);
    QZ_BIND_MEMBER_ARRAY("m_pHStar%d", engine::Sprite*, m_pStars[2], 0);
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pNode, 0);
    QZ_BIND_MEMBER("m_pLabelSpecialName", engine::LabelTTF*, m_pLabelSpecialName);
    QZ_BIND_MEMBER("m_pAtkName", engine::LabelTTF*, m_pAtkName);
    QZ_BIND_MEMBER("m_pAtkNum", engine::LabelTTF*, m_pAtkNum);
    QZ_BIND_MEMBER("m_pHpName", engine::LabelTTF*, m_pHpName);
    QZ_BIND_MEMBER("m_pHpNum", engine::LabelTTF*, m_pHpNum);
    QZ_BIND_MEMBER("m_pFree", engine::Node*, m_pFree);
    QZ_BIND_MEMBER("moneyRefresh", engine::Node*, m_pMoneyRefresh);
    QZ_BIND_MEMBER("m_pFreeTimes", engine::LabelTTF*, m_pFreeTimes);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAidGerBox::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onRefreshClick", QZ_LayerAidGerBox::onRefreshClick);
    QZ_BIND_MENU("onFreeRefreshClick", QZ_LayerAidGerBox::onFreeRefreshClick);
    QZ_BIND_MENU("onBatRefreshClick", QZ_LayerAidGerBox::onBatRefreshClick);
    QZ_BIND_MENU("onLockSpecialClick", QZ_LayerAidGerBox::onLockSpecialClick);
    QZ_BIND_MENU("onLockAtkClick", QZ_LayerAidGerBox::onLockAtkClick);
    QZ_BIND_MENU("onLockHpClick", QZ_LayerAidGerBox::onLockHpClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAidGerBox::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onBackClick", QZ_LayerAidGerBox::onBackClick);
    return nullptr;
}

void QZ_LayerAidGerBox::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    const uint16_t free = team->getFreeTimes();
    // The paid and the free button group exclude each other: a single free re-roll left is enough
    // to hide the paid one.
    show(m_pMoneyRefresh, free == 0);
    show(m_pFree, free != 0);
    setText(m_pFreeTimes, equip_view::levelText(free));
    // Comes before reSetCost at the end of this method, which needs the fresh lock count for its
    // price.
    showLockState();
    for (int k = 1; k <= 3; ++k)
        if (lockOf(k) != 1) show(m_pPar[k - 1], true);
    LieutenantData* lieu = lieutenant();
    if (lieu) {
        LiBoxTemlete* special = team->getLiBoxTemleteByID(lieu->getSpecialID());
        // The special entry's value is a general's type ID, so the name and its colour come from
        // that general while the stars come from the entry itself.
        GerTemplete* t = special ? QZ_GerManager::getInstance()->getGerTempleteByID(special->getValue()) : nullptr;
        // If either lookup fails, the special's picture, name and stars stay as they were, and
        // attack and HP are still drawn.
        if (special && t) {
            if (m_pNode[0]) {
                m_pNode[0]->removeAllChildren();
                if (QZ_NodeGerAid* head = QZ_NodeGerAid::createType(special->getValue())) m_pNode[0]->addChild(head);
            }
            setText(m_pLabelSpecialName, QZ_Format::fill(kSpecialFormat, t->getGerName()));
            GerDisplay::tint(m_pLabelSpecialName, t->getGerStar(), 0);
            showStars(m_pStars[0], special->getStar());
        }
        // Attack and HP differ only in their ID and targets, so one loop serves both; row picks
        // the line of m_pStars. getHP() gives an entry ID here, not hit points.
        struct Box { uint16_t id; engine::Node* holder; engine::LabelTTF* name; engine::LabelTTF* num; int row; } boxes[] = {
            {lieu->getAtkID(), m_pNode[1], m_pAtkName, m_pAtkNum, 1}, {lieu->getHP(), m_pNode[2], m_pHpName, m_pHpNum, 2}};
        for (const Box& b : boxes) {
            LiBoxTemlete* box = team->getLiBoxTemleteByID(b.id);
            if (!box) continue;
            if (b.holder) {
                // Clears the previous icon, or icons would pile up with each redraw.
                b.holder->removeAllChildren();
                if (QZ_NodeItem* icon = QZ_NodeItem::create(box->icon.c_str(), static_cast<uint8_t>(box->getStar())))
                    b.holder->addChild(icon);
            }
            setText(b.name, box->name);
            setText(b.num, equip_view::bonusText(kValueFormat, box->getValue()));
            showStars(m_pStars[b.row], box->getStar());
            // The number copies the colour the name has just received, so both match; when tint
            // reports failure it keeps its own.
            if (GerDisplay::tint(b.name, box->getStar(), 0) && b.num && b.name) b.num->setColor(b.name->getColor());
        }
    }
    reSetCost();
}

void QZ_LayerAidGerBox::reSetCost() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    const LockCost* cost = team->getCostByLockNum(m_lockCount);
    ItemManager* items = ItemManager::getInstance();
    ItemTemplete* t = cost ? items->findItemTemplete(cost->costType) : nullptr;
    // Only a paid re-roll with too few items turns this off. It stays true for a free one and when
    // no cost item is found.
    m_canReroll = true;
    const bool free = team->getFreeTimes() != 0;
    // Falls back to 0 without an item template, which also protects the read of cost, since t can
    // only be set when cost is.
    const uint32_t held = t ? items->getItemEntityCount(cost->costType) : 0;
    if (!free && t) {
        // Uses the plain single price: with a costNum of 20, holding 19 blocks the paid button and
        // holding 20 does not.
        if (held < cost->costNum) m_canReroll = false;
        if (m_pCostInfo)
            m_pCostInfo->setString(QZ_Format::fillKey(kCostText, static_cast<int>(cost->costNum), t->getItemName()));
    } else if (free) {
        setText(m_pCostInfo, QZ_TextMgr::getText(kFreeText));
    }
    // Gold and held items are refreshed for free re-rolls too, even though those cost nothing.
    if (t || free) showWealth(held);
    // At two locks the remaining unlocked attribute loses its lock button, while the locked two
    // keep theirs for unlocking.
    for (int k = 1; k <= 3; ++k) show(m_pNodeLock[k - 1], m_lockCount < 2 || lockOf(k) == 1);
}

void QZ_LayerAidGerBox::reroll() {
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    // The request counts slots from 1, so slot 4 goes out as 5.
    QZ_TeamData::getInstance()->cs_ger_lieu_refresh_clo(static_cast<unsigned char>(m_position + 1), kSingle);
}

void QZ_LayerAidGerBox::goReroll(engine::Ref*) { reroll(); }

void QZ_LayerAidGerBox::onRefreshClick(engine::Ref* sender) {
    if (!m_canReroll) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kShortText).c_str());
        return;
    }
    // Past the cost check, paid and free re-rolls are the same, so both share the warning and the
    // request.
    onFreeRefreshClick(sender);
}

void QZ_LayerAidGerBox::onFreeRefreshClick(engine::Ref*) {
    // Nothing is sent while the question is open; goReroll sends the request if its first button
    // is chosen.
    if (warnsBeforeReroll()) {
        askBeforeReroll(kWarnText, menu_selector(QZ_LayerAidGerBox::goReroll));
        return;
    }
    reroll();
}

void QZ_LayerAidGerBox::onBatRefreshClick(engine::Ref*) {
    // Level 5 itself is enough; 4 gets the message instead.
    if (QZ_RoleData::getInstance()->getVipLevel() < kBatchVip) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kVipText).c_str());
        return;
    }
    // The current slot is only a starting value, as the batch window moves to the slot of any
    // candidates still waiting. Nothing is pushed if the box could not be created.
    if (QZ_LayerAidGerBatBox* batch = QZ_LayerAidGerBatBox::create(m_position)) pushLayer(batch, true);
}

void QZ_LayerAidGerBox::onLockSpecialClick(engine::Ref*) { lockClick(1, kWaitSeconds); }
void QZ_LayerAidGerBox::onLockAtkClick(engine::Ref*) { lockClick(2, kWaitSeconds); }
void QZ_LayerAidGerBox::onLockHpClick(engine::Ref*) { lockClick(3, kWaitSeconds); }
void QZ_LayerAidGerBox::onBackClick(engine::Ref*, unsigned int) { popLayer(true); }

void QZ_LayerAidGerBox::onReply(uint16_t number, uint8_t first, uint8_t) {
    if ((number == kLockReply || number == kUnlockReply) && first == 1) {
        showLockState();
        // Repeated after the recount because each change in the number of locks can change the
        // price.
        reSetCost();
    } else if ((number == kRerollReply && first == kSingle) || (number == kKeepReply && first == 0)) {
        dirty();
    }
}
