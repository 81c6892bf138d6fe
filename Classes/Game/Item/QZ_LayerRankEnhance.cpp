/*
 * Runs a rank-up screen where a target item eats other items for experience. initEnhance loads the
 * layout, and onResetWnd redraws the target, the chosen materials and the rank they would reach,
 * from m_itemUID and m_materials. The rank-up and fill clicks test m_canOperate; cs_item_eat_rank
 * clears it just before sendEat and sc_item_eat_rank sets it again on the reply. After a reply
 * m_shownRank lags behind the stored rank until changeRank has caught up, one bar step at a time.
 */
#include "Game/Item/QZ_LayerRankEnhance.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/actions/ProgressFromTo.h"

namespace {
constexpr int kCardTag = 0;
constexpr const char* kRankUpTimeline = "par1";

void toast(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }
// The bar shows the rank, not the experience inside it: rank 0 gives 0, rank 3 gives 3 / 9 * 100 =
// 33.3 and rank 9 a full 100.
float barPercent(int rank) { return static_cast<float>(rank % 10) / 9.0f * 100.0f; }
}  // namespace

// The factory returns an autoreleased array, so the retain in the body keeps it alive until the
// destructor. The reply handler is registered before initEnhance, so a screen whose init fails
// also needs the destructor to unregister it.
QZ_LayerRankEnhance::QZ_LayerRankEnhance() : m_materials(engine::Array::createWithCapacity(kSlots)) {
    m_materials->retain();
    SocketManager::getInstance()->registerResponseObject(
        ItemMsg::kEatReply, callfuncND_selector(QZ_LayerRankEnhance::sc_item_eat_rank), this);
}

QZ_LayerRankEnhance::~QZ_LayerRankEnhance() {
    // A reply dispatched after destruction would otherwise reach a dead object.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The release below drops only this screen's reference, so the callback is cleared first in
    // case something else keeps the manager alive.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_materials);
    for (engine::Node** n : {&m_pCard, &m_pMenu, &m_pNodeForge, &m_pNodeRankMaxTip, &m_pLowLevelNode, &m_pHeightLevelNode})
        engine::safeRelease(*n);
    for (engine::LabelTTF** l : {&m_pGerName, &m_pExp, &m_pTextExp, &m_pTextNextExp, &m_pRank}) engine::safeRelease(*l);
    engine::safeRelease(m_pCollect);
    engine::safeRelease(m_pUpdateBt);
    engine::safeRelease(m_pExpBar);
    QZ_RELEASE_MEMBER_ARRAY(m_pParticles);
    QZ_RELEASE_MEMBER_ARRAY(m_pPar);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemName);
    QZ_RELEASE_MEMBER_ARRAY(m_pGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pDiscrible);
}

// An item that is not in the store fails the screen (none is made).
bool QZ_LayerRankEnhance::initEnhance(uint64_t itemUID, const char* layout) {
    if (!QZ_LayerWindow::init()) return false;
    m_itemUID = itemUID;
    // Read before the item lookup, since the failure branch writes to labels that the layout
    // binds.
    QZ_LayoutFile::readInto(this, layout, this, m_pAnimationManager);
    if (!ItemManager::getInstance()->findItemData(itemUID)) {
        engine::log("itemUID:%llu not exist.", static_cast<unsigned long long>(itemUID));
        for (engine::LabelTTF* name : m_pItemName)
            if (name) name->setString("");
        if (m_pTextExp) m_pTextExp->setString("可获经验：0");
        if (m_pTextNextExp) m_pTextNextExp->setString(" ");
        return false;
    }
    if (m_pCard)
        if (engine::Node* effect = QZ_LayoutFile::readInto(m_pCard, kEffectLayout, nullptr)) effect->setZOrder(2);
    // The layout's sprite only marks the place: the timer takes its parent, position and z order,
    // and the sprite is hidden. Without it m_bar stays null and rank gains are shown without
    // animation.
    if (m_pExpBar && m_pExpBar->getParent()) {
        m_bar = engine::ProgressTimer::create(engine::Sprite::create());
        m_bar->setType(engine::kProgressTimerTypeBar);
        // Midpoint x = 0 anchors the fill at the left edge and the change rate (1, 0) varies only
        // the width, so the bar grows to the right.
        m_bar->setMidpoint(engine::Point(0, 0.5f));
        m_bar->setBarChangeRate(engine::Point(1, 0));
        m_bar->setPosition(m_pExpBar->getPosition());
        m_pExpBar->getParent()->addChild(m_bar, m_pExpBar->getZOrder());
        m_pExpBar->setVisible(false);
    }
    const bool high = QZ_RoleData::getInstance()->getLevel() >= QZ_RoleData::getInstance()->getEnhanceupLimit();
    if (m_pHeightLevelNode) m_pHeightLevelNode->setVisible(high);
    if (m_pLowLevelNode) m_pLowLevelNode->setVisible(!high);
    onResetWnd();
    return true;
}

// Looked up by UID on each call instead of keeping a pointer, so callers see the item's current
// state and must expect null once it has left the store.
const ItemData* QZ_LayerRankEnhance::target() const { return ItemManager::getInstance()->findItemData(m_itemUID); }

const ItemTemplete* QZ_LayerRankEnhance::targetTemplete() const {
    const ItemData* item = target();
    return item ? ItemManager::getInstance()->findItemTemplete(item->getItemID()) : nullptr;
}

engine::LabelTTF* QZ_LayerRankEnhance::label(const char* name) const {
    const std::string n = name;
    if (n == "m_pExp") return m_pExp;
    if (n == "m_pTextExp") return m_pTextExp;
    if (n == "m_pTextNextExp") return m_pTextNextExp;
    if (n == "m_pRank") return m_pRank;
    if (n == "m_pGerName") return m_pGerName;
    for (int k = 0; k < kSlots; ++k)
        if (n == "m_pDiscrible" + std::to_string(k + 1)) return m_pDiscrible[k];
    return nullptr;
}

// Ignores an index outside 0 to 3 and a label the layout lacks, so subclasses need no checks of
// their own.
void QZ_LayerRankEnhance::setLine(int index, const std::string& text, bool shown) {
    if (index < 0 || index >= kSlots || !m_pDiscrible[index]) return;
    m_pDiscrible[index]->setString(text);
    m_pDiscrible[index]->setVisible(shown);
}

void QZ_LayerRankEnhance::setButtonsTouchable(bool on) {
    for (engine::ControlButton* b : {m_pUpdateBt, m_pCollect})
        if (b) b->setEnabled(on);
}

void QZ_LayerRankEnhance::restartParticles() {
    for (engine::ParticleSystem* p : m_pParticles)
        if (p) p->resetSystem();
}

// The materials were picked for the old target and might include the new one, so a change empties
// the list. Passing the current UID keeps the selection.
void QZ_LayerRankEnhance::resetItemUID(uint64_t uid) {
    if (uid == m_itemUID) return;
    m_itemUID = uid;
    m_materials->removeAllObjects();
    dirty();
}

// Rebuilds the display from the stored item and the chosen materials, refreshing m_exp and
// m_shownRank, and m_reach below the top rank. If the item or its template is not found, the old
// content stays.
void QZ_LayerRankEnhance::onResetWnd() {
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    if (!item || !t) return;
    ItemManager* items = ItemManager::getInstance();
    if (m_pGerName) {
        m_pGerName->setString(items->realName(m_itemUID));
        ItemLook::applyQuality(m_pGerName, t->getItemStar() + item->getItemRank() / 10);
        m_pGerName->setVisible(true);
    }
    if (m_pCard) {
        // Removed by tag, because the rank-up effect is a child of the same node and must survive
        // the redraw.
        m_pCard->removeChildByTag(kCardTag);
        if (QZ_ItemCard* card = QZ_ItemCard::create(m_itemUID)) {
            m_pCard->addChild(card, 1, kCardTag);
            card->setVisible(true);
        }
    }
    decorate();
    m_exp = item->getExp();
    m_shownRank = item->getItemRank();
    if (m_bar) m_bar->setPercentage(barPercent(m_shownRank));
    for (int k = 0; k < kSlots; ++k) {
        if (m_pGer[k]) m_pGer[k]->removeAllChildren();
        if (m_pItemName[k]) m_pItemName[k]->setString("");
        if (m_pDiscrible[k]) m_pDiscrible[k]->setString("");
    }
    int64_t gain = 0;
    // Both bounds are needed: the array may hold fewer than four materials, or more after the auto
    // popup has filled it.
    for (unsigned k = 0; k < m_materials->count() && k < static_cast<unsigned>(kSlots); ++k) {
        auto* material = static_cast<ItemData*>(m_materials->objectAtIndex(k));
        if (m_pGer[k])
            if (QZ_NodeItem* icon = QZ_NodeItem::create(material->getItemUID())) m_pGer[k]->addChild(icon);
        gain += gainOf(material);
    }
    const uint8_t star = t->getItemStar();
    if (m_shownRank < kTopRank) {
        // Totals are cumulative, so the label subtracts the start of the rank. With low 100, high
        // 300 and experience 150 it reads 50/200, and 300 - 150 = 150 is missing for the next
        // rank.
        int64_t low = 0, high = 0;
        expRange(m_shownRank, star, low, high);
        if (m_pExp) m_pExp->setString(QZ_Format::fill("经验：%lld/%lld", static_cast<long long>(m_exp - low),
                                                      static_cast<long long>(high - low)));
        // The preview counts the materials as already eaten and stops at rank 9, whatever reachOf
        // returns.
        m_reach = std::min<uint8_t>(kTopRank, reachOf(m_exp + gain, star));
        if (m_pRank) m_pRank->setString(QZ_Format::fill("品阶：+%u -> +%u", m_shownRank, m_reach));
        if (m_pTextExp) m_pTextExp->setString(QZ_Format::fill("可获经验：%lld", static_cast<long long>(gain)));
        if (m_pTextNextExp) {
            m_pTextNextExp->setString(QZ_Format::fill("下阶需要经验:%lld", static_cast<long long>(high - m_exp)));
            m_pTextNextExp->setVisible(true);
        }
        showAttributes(t, m_shownRank, &m_reach);
        setButtonsTouchable(true);
    } else {
        if (m_pExp) m_pExp->setString("经验：--/--");
        if (m_pRank) m_pRank->setString(QZ_Format::fill("品阶：+%u", m_shownRank));
        if (m_pTextExp) m_pTextExp->setString(QZ_Format::fill("可获经验：%lld", static_cast<long long>(gain)));
        if (m_pTextNextExp) m_pTextNextExp->setVisible(false);
        showAttributes(t, m_shownRank, nullptr);
    }
    // Hidden before showTopRank runs, so a subclass that shows the node there has the last word.
    if (m_pNodeForge) m_pNodeForge->setVisible(false);
    if (m_shownRank == kTopRank) showTopRank(t);
}

// --- rank up

void QZ_LayerRankEnhance::onUpdateClick(engine::Ref*) {
    // False from the send until the reply, so a second tap cannot send the same materials again.
    if (!m_canOperate) return;
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    if (!item || !t) return;
    // Tested before the empty list, because at the top rank atTopRank decides what the button does
    // and no materials are needed.
    if (item->getItemRank() >= kTopRank) {
        atTopRank(t, true);
        return;
    }
    if (m_materials->count() == 0) {
        toast(texts().noMaterial);
        return;
    }
    // One material with a rank of its own is enough to ask first; the click then ends here, and
    // confirming the box does the send.
    for (engine::Ref* r : *m_materials)
        if (static_cast<ItemData*>(r)->getItemRank() > 0) {
            QZ_Message::sharedQZ_Message()->showMessage(" ", texts().eatRanked, QZ_TextMgr::getText("10000014").c_str(),
                                                        QZ_TextMgr::getText("10000003").c_str(), this,
                                                        menu_selector(QZ_LayerRankEnhance::cs_item_eat_rank), nullptr);
            return;
        }
    cs_item_eat_rank();
}

void QZ_LayerRankEnhance::onUpdateControl(engine::Ref* sender, unsigned int) { onUpdateClick(sender); }

// Every chosen material counts here, a fifth one from the auto popup too.
void QZ_LayerRankEnhance::cs_item_eat_rank(engine::Ref*) {
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    if (!item || !t) return;
    int64_t gain = 0;
    for (engine::Ref* r : *m_materials) gain += gainOf(static_cast<ItemData*>(r));
    const uint8_t reach = reachOf(item->getExp() + gain, t->getItemStar());
    engine::log("curExp=%d, addExp=%lld, rank:%d->%d", item->getExp(), static_cast<long long>(gain), item->getItemRank(), reach);
    // The gate comes before the lock: a refusal leaves m_canOperate true, so the player can change
    // the materials and try again.
    if (!checkGate(reach)) return;
    m_canOperate = false;
    sendEat();
}

// 10634: uint8 result (1 eaten); the item manager, registered first, has applied it.
void QZ_LayerRankEnhance::sc_item_eat_rank(engine::Node*, void* data) {
    // While replyNow is false the reply is passed over and the screen stays locked.
    if (!replyNow()) return;
    m_canOperate = true;
    uint16_t number = 0;
    ReplyReader r(static_cast<SocketResponse*>(data)->startReading(number));
    uint8_t result = 0;
    // An unreadable or failed answer ends here, unlocked and with the materials still chosen.
    if (!r.u8(result) || result != 1) return;
    QZ_TaskManager::getInstance()->addTime(18, 1);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    if (!item || !t) return;
    // The stored item already has the new rank while m_shownRank still has the old one; the
    // difference is what gets animated.
    const uint8_t newRank = item->getItemRank();
    const int64_t next = nextTotal(newRank, t->getItemStar());
    // Counted before the array is cleared below. With two materials the first two par nodes are
    // shown and the others hidden.
    const unsigned held = std::min<unsigned>(m_materials->count(), kSlots);
    for (int k = 0; k < kSlots; ++k) {
        if (m_pPar[k]) m_pPar[k]->setVisible(k < static_cast<int>(held));
        if (m_pGer[k]) m_pGer[k]->removeAllChildren();
        if (m_pItemName[k]) m_pItemName[k]->setString("");
    }
    if (m_pAnimationManager && m_pAnimationManager->findSequence(kRankUpTimeline))
        m_pAnimationManager->runAnimationsForSequenceNamed(kRankUpTimeline);
    // Has to be empty before onResetWnd runs, here or at the last bar step, or the eaten items
    // would be drawn and counted again.
    m_materials->removeAllObjects();
    // One bar move and one changeRank call per rank. From 2 to 4 the bar goes from 22.2 to 33.3,
    // then to 44.4, in 0.4 s, while m_shownRank becomes 3 and then 4.
    if (newRank > m_shownRank && m_bar) {
        engine::Array* steps = engine::Array::create();
        for (int rank = m_shownRank + 1; rank <= newRank; ++rank) {
            steps->addObject(engine::ProgressFromTo::create(kBarStepSeconds, barPercent(rank - 1), barPercent(rank)));
            steps->addObject(engine::CallFunc::create(this, callfunc_selector(QZ_LayerRankEnhance::changeRank)));
        }
        m_bar->runAction(engine::Sequence::createWithArray(steps));
        m_exp = item->getExp();
    } else {
        // With no rank gained, or no bar to animate, the stored values are taken over at once.
        m_shownRank = newRank;
        m_exp = item->getExp();
        for (int p = 0; p < 3; ++p)
            if (m_pParticles[p]) m_pParticles[p]->resetSystem();
        onResetWnd();
    }
    // In the animated case no reset has happened yet, so both labels are updated now instead of at
    // the last step.
    if (m_pTextNextExp)
        m_pTextNextExp->setString(QZ_Format::fill("下阶需要经验：%lld", static_cast<long long>(next - m_exp)));
    if (m_pTextExp) m_pTextExp->setString("可获取经验：0");
}

// Called after each bar step to move the display up one rank. Ranks in between get only the label
// and attribute lines; the step that meets the stored rank does the full onResetWnd.
void QZ_LayerRankEnhance::changeRank() {
    ++m_shownRank;
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    if (!item || !t) return;
    restartParticles();
    // Covers overshoot too: a reset during the animation sets m_shownRank to the stored rank, and
    // the next step would then count past it.
    if (m_shownRank >= item->getItemRank()) {
        m_shownRank = item->getItemRank();
        onResetWnd();
        return;
    }
    if (m_pRank) m_pRank->setString(QZ_Format::fill("品阶：+%u", m_shownRank));
    showAttributes(t, m_shownRank, nullptr);
    setButtonsTouchable(m_shownRank <= 8);
}

// --- one-key fill

void QZ_LayerRankEnhance::onAutoUpdateClick(engine::Ref*) {
    if (!m_canOperate) return;
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    if (!item || !t) {
        toast(texts().noTarget);
        return;
    }
    if (m_materials->count() >= static_cast<unsigned>(kSlots)) {
        QZ_Message::sharedQZ_Message()->showMessage(texts().fullTitle, texts().fullText,
                                                    QZ_TextMgr::getText("10000014").c_str());
        return;
    }
    if (item->getItemRank() >= kTopRank) {
        atTopRank(t, false);
        return;
    }
    // The fill runs as an action, outside this click, with the loading message already up;
    // onAutoComplete removes that message before it can return.
    QZ_Message::sharedQZ_Message()->showMessage("载入中", 600);
    runAction(engine::CallFunc::create(this, callfunc_selector(QZ_LayerRankEnhance::onAutoComplete)));
}

void QZ_LayerRankEnhance::onAutoUpdateControl(engine::Ref* sender, unsigned int) { onAutoUpdateClick(sender); }

void QZ_LayerRankEnhance::onAutoComplete() {
    const ItemData* item = target();
    const ItemTemplete* t = targetTemplete();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (!item || !t) return;
    // The experience missing to the top rank, less what the chosen materials give. Below zero they
    // already give more than enough, and nothing is added.
    int64_t need = topTotal(t->getItemStar()) - item->getExp();
    for (engine::Ref* r : *m_materials) {
        if (need < 0) break;
        need -= gainOf(static_cast<ItemData*>(r));
    }
    ItemManager* items = ItemManager::getInstance();
    std::vector<ItemData*> list = candidates();
    // Walks from the back, so the last candidate the subclass returns is taken first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        ItemData* c = *it;
        const ItemTemplete* ct = items->findItemTemplete(c->getItemID());
        // The target must not become its own material, and one already chosen by hand must not be
        // added twice.
        if (c->getItemUID() == m_itemUID || !ct || !eligibleForFill(c, ct) || m_materials->containsObject(c)) continue;
        // The last material may overshoot: with 100 missing and gains of 60, the first leaves 40,
        // the second -20, and a third is not taken. Exactly 0 adds nothing more either.
        if (need < 0) break;
        if (need == 0) continue;
        m_materials->addObject(c);
        need -= gainOf(c);
        if (m_materials->count() > 3) break;
    }
    // Materials chosen before the fill count here too, so onNothingToFill runs only when the list
    // is still empty.
    if (m_materials->count() > 0) onResetWnd();
    else onNothingToFill();
}

// --- other buttons

void QZ_LayerRankEnhance::onChangeClicked(engine::Ref*) {
    // The reply handler looks up m_itemUID when it runs, so the target should not be exchanged
    // while a send is pending.
    if (!m_canOperate) return;
    if (QZ_LayerWindow* list = makeList(false)) pushLayer(list, true);
}

void QZ_LayerRankEnhance::onListClick(engine::Ref*) {
    if (QZ_LayerWindow* list = makeList(true)) pushLayer(list, true);
}

void QZ_LayerRankEnhance::onOneUpdateClick(engine::Ref*) {
    const ItemData* item = target();
    if (item && item->getItemRank() >= kTopRank) {
        toast("已经是最高品阶了");
        return;
    }
    if (QZ_LayerWindow* popup = makeAutoPopup()) pushLayer(popup, false);
}

void QZ_LayerRankEnhance::onForgeControl(engine::Ref*, unsigned int) { onForge(); }
void QZ_LayerRankEnhance::onCloseClick(engine::Ref*, unsigned int) { popLayer(true); }
void QZ_LayerRankEnhance::onCloseClicked(engine::Ref*) { popLayer(true); }

bool QZ_LayerRankEnhance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCard", engine::Node*, m_pCard);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("m_pExp", engine::LabelTTF*, m_pExp);
    QZ_BIND_MEMBER("m_pTextExp", engine::LabelTTF*, m_pTextExp);
    QZ_BIND_MEMBER("m_pTextNextExp", engine::LabelTTF*, m_pTextNextExp);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pCollect", engine::ControlButton*, m_pCollect);
    QZ_BIND_MEMBER("m_pUpdateBt", engine::ControlButton*, m_pUpdateBt);
    QZ_BIND_MEMBER("m_pExpBar", engine::Sprite*, m_pExpBar);
    // The order matters: a reply without a bar animation restarts indexes 0 to 2, while
    // restartParticles runs all four, so m_pRankParticle has to stay last.
    QZ_BIND_MEMBER("parLevelUp0", engine::ParticleSystem*, m_pParticles[0]);
    QZ_BIND_MEMBER("parLevelUp1", engine::ParticleSystem*, m_pParticles[1]);
    QZ_BIND_MEMBER("parLevelUp2", engine::ParticleSystem*, m_pParticles[2]);
    QZ_BIND_MEMBER("m_pRankParticle", engine::ParticleSystem*, m_pParticles[3]);
    QZ_BIND_MEMBER_ARRAY("par%d", engine::Node*, m_pPar, 1);
    QZ_BIND_MEMBER_ARRAY("m_pItemName%d", engine::LabelTTF*, m_pItemName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGer%d", engine::Node*, m_pGer, 1);
    QZ_BIND_MEMBER_ARRAY("m_pDiscrible%d", engine::LabelTTF*, m_pDiscrible, 1);
    QZ_BIND_MEMBER("m_pMenu", engine::Node*, m_pMenu);
    QZ_BIND_MEMBER("m_pNodeForge", engine::Node*, m_pNodeForge);
    QZ_BIND_MEMBER("m_pNodeRankMaxTip", engine::Node*, m_pNodeRankMaxTip);
    QZ_BIND_MEMBER("m_pLowLevelNode", engine::Node*, m_pLowLevelNode);
    QZ_BIND_MEMBER("m_pHeightLevelNode", engine::Node*, m_pHeightLevelNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRankEnhance::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    // The strings are the layout's names and can differ from the method: onChangeGer leads to
    // onChangeClicked. Renaming a method must leave its string alone.
    QZ_BIND_MENU("onChangeGer", QZ_LayerRankEnhance::onChangeClicked);
    QZ_BIND_MENU("onCloseClicked", QZ_LayerRankEnhance::onCloseClicked);
    QZ_BIND_MENU("onListClick", QZ_LayerRankEnhance::onListClick);
    QZ_BIND_MENU("onUpdateClick", QZ_LayerRankEnhance::onUpdateClick);
    QZ_BIND_MENU("onAutoUpdateClick", QZ_LayerRankEnhance::onAutoUpdateClick);
    QZ_BIND_MENU("onOneUpdateClick", QZ_LayerRankEnhance::onOneUpdateClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRankEnhance::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    // Two of these names are also resolved as menu items, so a layout may use either kind of
    // button; the control versions drop the event and forward.
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerRankEnhance::onCloseClick);
    QZ_BIND_CONTROL("onUpdateClick", QZ_LayerRankEnhance::onUpdateControl);
    QZ_BIND_CONTROL("onAutoUpdateClick", QZ_LayerRankEnhance::onAutoUpdateControl);
    QZ_BIND_CONTROL("onForgeClick", QZ_LayerRankEnhance::onForgeControl);
    return nullptr;
}
