/*
 * Runs the ready popup of one god dungeon: fills in the boss, drops, prices and line-up, sends the
 * challenge requests and handles their replies. Opening binds the layout, takes the stored
 * position from the role data and then fills the nodes. Replies come in through onServerMsgRecv,
 * which passes them on by number. An accepted single challenge leads to a fight scene, an accepted
 * ten-times one to a sweep panel on the main screen. Both ask for the counters again, and that
 * reply refreshes the prices and the role values kept for the next fight.
 */
#include "Game/Campaign/QZ_LayerGodReady.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_ChallengeGodMain.h"
#include "Game/Campaign/QZ_GodData.h"
#include "Game/Campaign/QZ_GodDataManager.h"
#include "Game/Campaign/QZ_LayerChallengeGodSweep.h"
#include "Game/Campaign/QZ_NodeGeneralHeadUint.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/FightRewardReader.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/TeamDataStruct.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NodeSearch.h"

using namespace CampaignIds;

namespace {
constexpr int kTaskChallenge = 5;
constexpr int kTenTimes = 10;

QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }

// Walks up the parents, so it gives a result only while the popup hangs below the main screen;
// callers check for null.
QZ_ChallengeGodMain* mainOf(engine::Node* n) {
    return engine::findAncestor<QZ_ChallengeGodMain>(n);
}
}  // namespace

QZ_LayerGodReady* QZ_LayerGodReady::create(uint16_t dungeonID) {
    auto* popup = new QZ_LayerGodReady();
    return engine::autoreleasedIfInit(popup, popup->initWithDungeonId(dungeonID));
}

// The choose reply is registered for the popup's whole life because cs_challengeGod_select_ger
// registers nothing itself. The other replies are registered just before their requests go out.
QZ_LayerGodReady::QZ_LayerGodReady() {
    CampaignWire::listen(this, kGodChooseReply, callfuncND_selector(QZ_LayerGodReady::onServerMsgRecv));
}

QZ_LayerGodReady::~QZ_LayerGodReady() {
    // Unregisters first, so that no reply is delivered to a popup that is being destroyed.
    CampaignWire::unlistenAll(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeGer);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pGodFaceIcon, m_pGodName, m_pDropItem1, m_pDropItem2,
                                                                m_pFreeOrPayTip, m_pPayPriceForTenTimesTip,
                                                                m_pNodeSize})
        engine::safeRelease(n);
    engine::safeRelease(m_pChallengeTenMenu);
}

bool QZ_LayerGodReady::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGodFaceIcon", engine::Node*, m_pGodFaceIcon);
    QZ_BIND_MEMBER("m_pGodName", engine::Node*, m_pGodName);
    QZ_BIND_MEMBER("m_pDropItem1", engine::Node*, m_pDropItem1);
    QZ_BIND_MEMBER("m_pDropItem2", engine::Node*, m_pDropItem2);
    QZ_BIND_MEMBER("m_pFreeOrPayTip", engine::Node*, m_pFreeOrPayTip);
    QZ_BIND_MEMBER("m_pPayPriceForTenTimesTip", engine::Node*, m_pPayPriceForTenTimesTip);
    QZ_BIND_MEMBER("m_pChallengeTenMenu", engine::MenuItem*, m_pChallengeTenMenu);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER_ARRAY("m_pNodeGer%d", engine::Node*, m_pNodeGer, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGodReady::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onChallengeOnceClicked", QZ_LayerGodReady::onChallengeOnceClicked);
    QZ_BIND_MENU("onChallengeTenthClicked", QZ_LayerGodReady::onChallengeTenthClicked);
    QZ_BIND_MENU("onCloseClick", QZ_LayerGodReady::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGodReady::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerGodReady::initWithDungeonId(uint16_t dungeonID) {
    if (!QZ_LayerWindow::init()) return false;
    engine::Node* root = QZ_LayoutFile::readInto(this, kGodReadyLayout, this);
    if (root) {
        setAnchorPoint(root->getAnchorPoint());
        if (m_pNodeSize) {
            setContentSize(m_pNodeSize->getContentSize());
            root->setContentSize(m_pNodeSize->getContentSize());
        }
    }
    m_dungeonID = dungeonID;
    // Positions count from 1 and head indexes from 0, so position 3 is head 2, and 0 means no
    // position. Both are set before onInitializedCCbi, which marks a head from m_lastPos.
    m_lastPos = m_selectPos = QZ_RoleData::getInstance()->getChallengeGerPos();
    return onInitializedCCbi();
}

// Needs the layout bound and m_dungeonID set. A dungeon without god data or a boss without a
// template makes the opening fail, while an unknown drop item only leaves its node's text as it
// was.
bool QZ_LayerGodReady::onInitializedCCbi() {
    QZ_GodData* god = QZ_GodDataManager::getInstance()->getGodDataByDungeonID(m_dungeonID);
    if (!god) {
        engine::log("Get GodData failed,DungeonID:%d", m_dungeonID);
        return false;
    }
    CampaignText::setText(m_pGodName, god->getName());
    GerTemplete* boss = QZ_GerManager::getInstance()->getGerTempleteByID(god->getDungeonIcon());
    if (!boss) {
        engine::log("GetGerTemplate:%d failed", god->getDungeonIcon());
        return false;
    }
    GerDisplay::showPicture(m_pGodFaceIcon, boss->getGerFace());
    ItemManager* items = ItemManager::getInstance();
    if (items->getItemTempleteByID(god->getDropItem1()))
        CampaignText::setText(m_pDropItem1, items->getItemNameByTid(god->getDropItem1()));
    if (items->getItemTempleteByID(god->getDropItem2()))
        CampaignText::setText(m_pDropItem2, items->getItemNameByTid(god->getDropItem2()));
    InitGerFormation();
    updateRoleInfo();
    return true;
}

// Finds the head by its tag, which InitGerFormation sets to the index; a head added under another
// tag would not be found. An index of 6 or more, an unbound node or an empty place gives null.
engine::Node* QZ_LayerGodReady::getHead(uint16_t index) const {
    return index < kHeads && m_pNodeGer[index] ? m_pNodeGer[index]->getChildByTag(index) : nullptr;
}

// Rebuilds the heads from the team data and then marks one. Old heads are removed first, so
// running it again does not stack them.
void QZ_LayerGodReady::InitGerFormation() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (int i = 0; i < kHeads; ++i) {
        if (!m_pNodeGer[i]) continue;
        m_pNodeGer[i]->removeAllChildrenWithCleanup(true);
        TeamDataStruct* slot = team->getTeamPos(i);
        QZ_NodeGeneralHeadUint* head = slot && slot->getGer() ? QZ_NodeGeneralHeadUint::create(slot->getGer()) : nullptr;
        if (!head) continue;
        head->setIndex(static_cast<uint16_t>(i));
        head->setSelect(false);
        m_pNodeGer[i]->addChild(head, 0, i);
    }
    // The stored position is kept only if a general stands there; otherwise the loop below picks
    // another.
    if (m_lastPos >= 1 && getHead(static_cast<uint16_t>(m_lastPos - 1))) {
        setSelectStatus(static_cast<uint16_t>(m_lastPos - 1), true);
        return;
    }
    // Takes the first occupied place: with heads at indexes 1 and 4 it marks index 1 and stores
    // position 2. With no heads at all, both positions stay as they were.
    for (uint16_t i = 0; i < kHeads; ++i)
        if (getHead(i)) {
            setSelectStatus(i, true);
            m_lastPos = m_selectPos = static_cast<uint16_t>(i + 1);
            return;
        }
}

void QZ_LayerGodReady::setSelectStatus(uint16_t index, bool on) {
    // The cast of a null head gives null, so an empty place is passed over.
    if (auto* head = dynamic_cast<QZ_NodeGeneralHeadUint*>(getHead(index))) head->setSelect(on);
}

void QZ_LayerGodReady::updateRoleInfo() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Keeps the role's state from before the next fight. onOnceReply hands it to the fight parser,
    // and the last value becomes the reward's hasPreValues.
    m_before = {role->getLevel(), static_cast<int64_t>(role->getEXP()), role->getEnergy(), role->getDiscoveryTimes(), true};
    const int free = role->getChallengeFreeTimes();
    const int price = role->getChallengeEachPayPrice();
    CampaignText::setText(m_pFreeOrPayTip, free > 0 ? std::string("免费") : QZ_Format::fill("元宝:%d", price));
    // Free tries are used up first and the rest of the ten are paid. With 3 free and a price of 20
    // the text shows 20 * (10 - 3) = 140; with 10 or more free it shows 0, which also keeps the
    // product from going negative.
    CampaignText::setText(m_pPayPriceForTenTimesTip,
                          QZ_Format::fill("元宝:%d", free >= kTenTimes ? 0 : price * (kTenTimes - free)));
    // Ten tries must be left: 10 enables the button, 9 does not.
    if (m_pChallengeTenMenu) m_pChallengeTenMenu->setEnabled(role->getChallengeGodTimes() > kTenTimes - 1);
}

void QZ_LayerGodReady::cs_challengegod_info() {
    CampaignWire::listen(this, kGodInfoReply, callfuncND_selector(QZ_LayerGodReady::onServerMsgRecv));
    sendEmptyRequest(kGodInfoRequest);
}

void QZ_LayerGodReady::cs_challengeGod_select_ger(uint16_t position) {
    messages()->showMessage("", kWaitSeconds);
    // Holds the position until the reply comes. The mark on the heads moves only when the server
    // accepts, so m_lastPos still names the marked head while the request waits.
    m_selectPos = position;
    sendByteRequest(kGodChooseRequest, static_cast<uint8_t>(position));
}

void QZ_LayerGodReady::showErrorMessage(uint16_t number, uint8_t result) {
    // Result codes are put into words only for the two challenge replies; any other number shows
    // nothing.
    if (number != kGodOnceReply && number != kGodTenReply) return;
    const char* text = result == 2 ? "元宝不足" : result == 3 ? "DungeonID错误" : result == 4 ? "次数不足" : "未知错误";
    messages()->showMessage(text);
}

void QZ_LayerGodReady::onChallengeOnceClicked(engine::Ref*) {
    messages()->showMessage("", kWaitSeconds);
    CampaignWire::listen(this, kGodOnceReply, callfuncND_selector(QZ_LayerGodReady::onServerMsgRecv));
    CampaignWire::sendU16(kGodOnceRequest, m_dungeonID);
}

void QZ_LayerGodReady::onChallengeTenthClicked(engine::Ref*) {
    messages()->showMessage("", kWaitSeconds);
    CampaignWire::listen(this, kGodTenReply, callfuncND_selector(QZ_LayerGodReady::onServerMsgRecv));
    CampaignWire::sendU16(kGodTenRequest, m_dungeonID, kGodTenReply);
}

void QZ_LayerGodReady::onCloseClick(engine::Ref*) {
    // The main screen is looked up before popLayer, because the search needs the popup's parents.
    if (QZ_ChallengeGodMain* main = mainOf(this)) main->setVisableGerList(true);
    popLayer(false);
}

// 12702 (the role stored it): u16 free, u16 paid, u8 position, u8 price. 12704: u8 result, 2
// accepted. 12706 and 12709: see their readers.
void QZ_LayerGodReady::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Keeps the popup alive until this handler returns, even if something called below lets go of
    // it.
    engine::RetainScope keep(this);
    // Runs before the switch so that a refusal or error text shown by a branch is not wiped out
    // with the waiting box.
    messages()->removeALLMessage();
    ReplyReader r(buffer);
    switch (number) {
        case kGodInfoReply:
            CampaignWire::unlisten(this, kGodInfoReply);
            updateRoleInfo();
            break;
        case kGodChooseReply: {
            uint8_t result = 0;
            if (!r.u8(result)) return;
            if (result != 2) {
                messages()->showMessage("该位置没有武将");
                return;
            }
            // The old mark goes off before the new one comes on, so choosing the same position
            // again leaves it marked. Going from position 2 to 5 clears index 1 and marks index 4.
            // m_lastPos must change last, since it names the head to clear.
            if (m_lastPos >= 1) setSelectStatus(static_cast<uint16_t>(m_lastPos - 1), false);
            if (m_selectPos >= 1) setSelectStatus(static_cast<uint16_t>(m_selectPos - 1), true);
            m_lastPos = m_selectPos;
            break;
        }
        case kGodOnceReply: onOnceReply(r); break;
        case kGodTenReply: onTenReply(r); break;
        default: break;
    }
}

// 12706: u8 result (1 success; nothing follows another value), u16 (not used), the fight record,
// u16 reward presence with the reward block when above 0, u8 star score.
void QZ_LayerGodReady::onOnceReply(ReplyReader& r) {
    // The number is dropped before the result is read, so a refused or cut reply also ends the
    // wait; the next click registers it again.
    CampaignWire::unlisten(this, kGodOnceReply);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        showErrorMessage(kGodOnceReply, result);
        return;
    }
    // The answer to this request is handled in a later call, so m_before still holds the values
    // from before the fight when the parser takes them below.
    cs_challengegod_info();
    uint16_t unused = 0;
    // Read only to move the reader on to the fight record.
    r.u16(unused);
    QZ_NetStructFight parser(m_before.level, m_before.exp, nullptr, m_before.energy, m_before.discovery, 0, 0);
    sc_fight* fight = parser.sc_fight_playable(r, "QZ_LayerGodReady::onOnceReply");
    if (!fight) return;
    p_reward* reward = parser.sc_fight_reward(r);
    parser.sc_fight_sore(r, reward);
    // Until the fight scene takes them over, the record and the reward belong to this method, so
    // each early way out from here must free both.
    if (!reward || r.failed()) {
        engine::log("QZ_LayerGodReady: cut challenge reply");
        deleteFightRecord(fight);
        deleteFightReward(reward);
        return;
    }
    // The reward goes to the scene with a star score of 0, whatever the reply carried.
    reward->starScore = 0;
    reward->hasPreValues = m_before.taken;
    fight->fightType = 1;
    parser.fillBeforeValues(fight, reward);
    // Counted only once the reply has been read whole, so a cut one adds nothing to the task.
    QZ_TaskManager::getInstance()->addTime(kTaskChallenge, 1);
    engine::Director::getInstance()->pushScene(QZ_SceneGame::scene(fight, reward, 0));
}

// 12709: u8 result (as 12706), u16 count n, n times {u8 outcome (1 won), reward block without
// its presence field}. The counters are asked again before the result is read.
void QZ_LayerGodReady::onTenReply(ReplyReader& r) {
    CampaignWire::unlisten(this, kGodTenReply);
    cs_challengegod_info();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        showErrorMessage(kGodTenReply, result);
        return;
    }
    uint16_t count = 0;
    r.u16(count);
    // The count from the reply sizes the array below, so it is first bounded by the smallest size
    // of an entry: one outcome byte plus the smallest reward block.
    const uint32_t n = r.bounded(count, 1 + FightRewardReader::kMinBlockBytes);
    if (n == 0) {
        engine::log("no challenge result");
        return;
    }
    auto* results = new p_challenge_result[n];
    uint32_t read = 0;
    QZ_TaskManager* tasks = QZ_TaskManager::getInstance();
    while (read < n) {
        if (!r.u8(results[read].outcome)) break;
        // An entry whose reward is cut still counts, one whose outcome byte is missing does not.
        // If the reply ends inside the fourth reward, read is 4 and the task gains 4; if it ends
        // just before the fourth outcome, both are 3.
        bool whole = FightRewardReader::read(r, &results[read].reward);
        ++read;
        tasks->addTime(kTaskChallenge, 1);
        if (!whole) break;
    }
    QZ_ChallengeGodMain* main = mainOf(this);
    // The panel gets only the entries read, and with none read no panel is made.
    if (QZ_LayerChallengeGodSweep* sweep = read ? QZ_LayerChallengeGodSweep::create(results, static_cast<uint16_t>(read)) : nullptr)
        if (main) main->addChild(sweep);
    // Takes n, the number allocated, and not read, which can be smaller.
    deleteChallengeResults(results, n);
}
