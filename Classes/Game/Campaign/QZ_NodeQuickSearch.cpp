/*
 * Shows an explore button or a buy button depending on the uses left, and carries a press through
 * to its result popup. A press passes the bag check, takes a snapshot of the role and explorer
 * state, registers for the reply and sends the request. The reply handler unregisters, reads the
 * reply in wire order and hands the reward to a popup on the enclosing map. The snapshot must come
 * before the request, because the popup is given the old level, uses and energy. With no uses
 * left, the press ends in a purchase prompt whose handlers belong to the role data.
 */
#include "Game/Campaign/QZ_NodeQuickSearch.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Campaign/CampaignBags.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerAdventure.h"
#include "Game/Campaign/QZ_LayerAdventureReward.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RoleTypes.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"
#include "engine/SettingsStore.h"

using namespace ExplorerIds;

namespace {
constexpr const char* kFindLayout = "ccbfiles/obj_chapter1_find.ccbi";
constexpr const char* kBuyLayout = "ccbfiles/obj_chapter1_buy.ccbi";
constexpr int kExploreTask = 2;
constexpr int kVipWithoutRecharge = 19;

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
}  // namespace

QZ_NodeQuickSearch* QZ_NodeQuickSearch::create(int type) {
    auto* node = new QZ_NodeQuickSearch();
    return engine::autoreleasedIfInit(node, node->init(type));
}

QZ_NodeQuickSearch::~QZ_NodeQuickSearch() {
    // An explore reply may still be awaited here; its registration goes together with the two made
    // in init.
    CampaignWire::unlistenAll(this);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pLevelText, m_pSearchCount, m_pSearchRecover})
        engine::safeRelease(n);
}

// The strings must match the node names in the two layout files; a name without a match falls
// through to false.
bool QZ_NodeQuickSearch::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("now_play_level_text", engine::LabelTTF*, m_pLevelText);
    QZ_BIND_MEMBER("m_pSearchCount", engine::LabelTTF*, m_pSearchCount);
    QZ_BIND_MEMBER("m_pSearchRecover", engine::LabelTTF*, m_pSearchRecover);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQuickSearch::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onActivityClicked", QZ_NodeQuickSearch::onActivityClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQuickSearch::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_NodeQuickSearch::init(int type) {
    if (!QZ_LayerWindow::init()) return false;
    m_type = type;
    setTag(kTag);
    // Both layouts are read once and stay loaded; onResetWnd just switches their visibility.
    m_find = QZ_LayoutFile::readInto(this, kFindLayout, this);
    m_buy = QZ_LayoutFile::readInto(this, kBuyLayout, this);
    // These two registrations last as long as the node, while an explore reply is registered per
    // request and dropped on arrival.
    for (uint16_t number : std::initializer_list<uint16_t>{RoleMsg::kUpdateDiscovery, RoleMsg::kBuyEnergyResult})
        CampaignWire::listen(this, number, callfuncND_selector(QZ_NodeQuickSearch::onServerMsgRecv));
    onResetWnd();
    return true;
}

void QZ_NodeQuickSearch::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    bool left = QZ_RoleData::getInstance()->getDiscoveryTimes() > 0;
    if (m_find) m_find->setVisible(left);
    if (m_buy) m_buy->setVisible(!left);
}

void QZ_NodeQuickSearch::onActivityClicked(engine::Ref*) {
    // The two handlers open the treasure and the equipment bag. When the check refuses, the press
    // ends before any snapshot or request is made.
    if (CampaignBags::refuseWhenFull(this, menu_selector(QZ_NodeQuickSearch::BagMaxGoTre),
                                     menu_selector(QZ_NodeQuickSearch::BagMaxGoEqu)))
        return;
    if (QZ_RoleData::getInstance()->getDiscoveryTimes() > 0) {
        // The setting defaults to false, so a player who has never set it explores once per press.
        if (engine::SettingsStore::getInstance()->getBoolForKey("autoGoDiscovery", false)) cs_explore_auto();
        else cs_explore_one();
        QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
        if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
        return;
    }
    offerPurchase();
}

void QZ_NodeQuickSearch::offerPurchase() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int price = role->getNeedGoldByTime(kBuyTimesDiscovery);
    int limit = role->getNowBuyLimit(kBuyTimesDiscovery);
    int bought = role->getDiscoveryBuyTimes();
    // With a limit of 5 and 5 bought, 5 - 5 = 0 ends here; with 4 bought the offer goes on and
    // calls itself purchase 5 of 5.
    if (limit - bought < 1) {
        // The comparison is strict: level 20 gets the plain message, level 19 the one that leads
        // to goCharge.
        if (role->getVipLevel() > kVipWithoutRecharge) {
            message()->showMessage(text("30000599"));
            return;
        }
        message()->showMessage(text("30000598"), text("30000597"), text("30000600"), text("30000601"), role,
                               menu_selector(QZ_RoleData::goCharge), nullptr, nullptr);
        return;
    }
    std::string body = QZ_Format::fillKey("30000595", price, static_cast<int>(role->getDiscoveryRecoveryTimes()),
                                          bought + 1, limit);
    // Both handlers target the role data, so this node takes no part in the purchase; it is
    // redrawn when a message registered in init arrives.
    message()->showMessage(text("30000596"), body.c_str(), text("30000589"), text("30000584"), role,
                           menu_selector(QZ_RoleData::goBuyDiscoveryTimes), menu_selector(QZ_RoleData::goSecondTip),
                           nullptr);
}

// Records the state the reply is later compared with. withSpent is for auto mode, where the uses
// left are all spent: 7 left gives spent 7, while a single explore gives 1.
void QZ_NodeQuickSearch::snapshot(bool withSpent) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_ExplorerManager* explorer = QZ_ExplorerManager::getInstance();
    m_before.count = static_cast<int>(explorer->getExplorerArray()->count());
    m_before.level = role->getLevel();
    m_before.uses = role->getDiscoveryTimes();
    m_before.energy = role->getEnergy();
    m_before.spent = withSpent ? role->getDiscoveryTimes() : 1;
    explorer->setPreExplorerCount(m_before.count);
    explorer->setPreShopIndex();
}

void QZ_NodeQuickSearch::cs_explore_one() {
    snapshot(false);
    message()->showMessage("", 600.0f);
    // Registered before sending, so that the reply finds its handler.
    CampaignWire::listen(this, kExploreOneReply, callfuncND_selector(QZ_NodeQuickSearch::onServerMsgRecv));
    sendEmptyRequest(kExploreOneRequest);
}

void QZ_NodeQuickSearch::cs_explore_auto() {
    snapshot(true);
    message()->showMessage("", 60.0f);
    CampaignWire::listen(this, kAutoReply, callfuncND_selector(QZ_NodeQuickSearch::onServerMsgRecv));
    // The manager sends this request, but the reply is still handled by this node.
    QZ_ExplorerManager::getInstance()->cs_explore_auto();
}

// 10502 (read by the manager up to its entries), then the reward: u32 role experience, u32
// general experience, u32 coins, u8 critical multiplier, u32 extra role experience. 10533: u8
// result, u16 count, count x 11-byte entry (the manager's), the same reward. 10115, 10106: redraw.
void QZ_NodeQuickSearch::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    if (number != kExploreOneReply && number != kAutoReply) {
        dirty();
        return;
    }
    // Dropped before the result is known, so a failed explore also leaves no registration behind.
    CampaignWire::unlisten(this, number);
    ReplyReader r(buffer);
    if (number == kExploreOneReply) {
        // The manager reads from the same reader and stops at the reward, which showReward then
        // reads on from; a read in between would shift its fields.
        uint8_t result = QZ_ExplorerManager::getInstance()->sc_explore_one(r);
        message()->removeALLMessage();
        // Other results add no task progress and open no popup.
        if (result != 1 && result != 6) return;
        QZ_TaskManager::getInstance()->addTime(kExploreTask, 1);
        showReward(r, true);
        return;
    }
    message()->removeALLMessage();
    uint8_t result = 0;
    uint16_t count = 0;
    if (!r.u8(result) || result != 1 || !r.u16(count)) return;
    {
        auto list = r.entries(count, kEncounterEntryBytes);
        // The entries are not used here, but the reader must get past them to reach the reward: 3
        // entries move it 33 bytes.
        r.skip(list.size() * kEncounterEntryBytes);
    }
    // Progress is the number of uses before the request, not the number of entries in the reply.
    QZ_TaskManager::getInstance()->addTime(kExploreTask, static_cast<uint16_t>(m_before.spent));
    showReward(r, false);
}

void QZ_NodeQuickSearch::showReward(ReplyReader& r, bool single) {
    QZ_LayerAdventure* map = engine::findAncestor<QZ_LayerAdventure>(this);
    if (!map) return;
    uint32_t roleExp = 0, gerExp = 0, coins = 0, extra = 0;
    uint8_t crit = 0;
    // The reads must keep the wire order, since the reader moves on with each one.
    r.u32(roleExp);
    r.u32(gerExp);
    r.u32(coins);
    r.u8(crit);
    r.u32(extra);
    // Tested for any difference: 4 explorers before and 5 now gives true, and so does 3 now.
    bool changed = static_cast<int>(QZ_ExplorerManager::getInstance()->getExplorerArray()->count()) != m_before.count;
    QZ_LayerAdventureReward* popup = QZ_LayerAdventureReward::create();
    if (!popup) return;
    popup->setGerExp(static_cast<int>(gerExp));
    popup->setConin(static_cast<int>(coins));
    popup->setCrit(crit);
    popup->setRoleExp(static_cast<int>(roleExp), static_cast<int>(extra));
    popup->setHasNext(changed, single);
    popup->setIsUpdate(m_before.level, m_before.uses, m_before.energy);
    map->pushLayer(popup, false);
}

void QZ_NodeQuickSearch::BagMaxGoTre(engine::Ref*) { CampaignBags::openBag(CampaignBags::kTreasureBag); }
void QZ_NodeQuickSearch::BagMaxGoEqu(engine::Ref*) { CampaignBags::openBag(CampaignBags::kEquipmentBag); }
