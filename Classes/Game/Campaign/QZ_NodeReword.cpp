/*
 * Builds one of two rows for a chapter: a reward row with amounts and a claim button, or a give-up
 * row with a countdown. The row type picks the layout and the rule that enables the button: the
 * chapter's flags, the garrison's dungeon list or the last dungeon's score. A claim is passed up
 * to an enclosing popup or screen, while giving up is asked, sent and answered here. After a
 * successful give-up the chapter pointer is cleared, as the record has been removed from the
 * manager and later redraws must not touch it.
 */
#include "Game/Campaign/QZ_NodeReword.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/Campaign/QZ_DungeonPopup.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Guild/PillageRecords.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerPillageDungeon.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"

using CampaignText::setText;
using CampaignText::show;
using CampaignText::text;

namespace {
constexpr const char* kLayoutNormal = "ccbfiles/obj_dungeon_reward3.ccbi";
constexpr const char* kLayoutElite = "ccbfiles/obj_dungeon_reward.ccbi";
constexpr const char* kLayoutHard = "ccbfiles/obj_dungeon_reward4.ccbi";
constexpr const char* kLayoutOther = "ccbfiles/obj_dungeon_reward_2.ccbi";
constexpr const char* kLayoutGiveUp = "ccbfiles/obj_dungeon_giveup.ccbi";
constexpr float kWaitSeconds = 600.0f;
constexpr float kRewardWait = 60.0f;
// A button holds a title per state, so a text meant to stay through state changes has to be set
// for each of these.
const unsigned kAllStates[] = {engine::ControlState::Normal, engine::ControlState::Highlighted,
                               engine::ControlState::Disabled, engine::ControlState::Selected};

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
// These types take the button state from the chapter's perfect-pass flags and show their amounts
// even when they are 0.
bool perfectKind(uint8_t type) {
    return type == CampaignIds::kTypeNormal || type == CampaignIds::kTypeElite || type == CampaignIds::kTypeHard;
}
// Hours do not wrap at 24: 90061 seconds gives 25:01:01.
std::string clock(int64_t seconds) {
    return QZ_Format::fill("%d:%02d:%02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                           static_cast<int>(seconds % 60));
}
}  // namespace

QZ_NodeReword* QZ_NodeReword::create(QZ_ChapterData* chapter, uint8_t type) {
    auto* row = new QZ_NodeReword();
    // Must come before init, which picks the layout and the button rule by this type.
    row->setType(type);
    return engine::autoreleasedIfInit(row, row->init(chapter));
}

QZ_NodeReword* QZ_NodeReword::createGiveUp(QZ_ChapterData* chapter) {
    // The row type keeps its default 0 here, so m_giveUp and not the type tells this kind of row
    // apart.
    auto* row = new QZ_NodeReword();
    return engine::autoreleasedIfInit(row, row->initGiveup(chapter));
}

QZ_NodeReword::~QZ_NodeReword() {
    // A give-up reply may still be awaited when the row goes away.
    CampaignWire::unlistenAll(this);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pRewordText, m_pRewordNum1, m_pRewordNum2, m_pCloseTime,
                                                                m_pGetReward, m_pNodeCoin, m_pNodeReputation, m_pNodeGold})
        engine::safeRelease(n);
}

// Reward and give-up layouts share this table; a member whose name a layout lacks stays null,
// hence the checks on the button.
bool QZ_NodeReword::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("rewordText", engine::LabelTTF*, m_pRewordText);
    QZ_BIND_MEMBER("rewordNum1", engine::LabelTTF*, m_pRewordNum1);
    QZ_BIND_MEMBER("rewordNum2", engine::LabelTTF*, m_pRewordNum2);
    QZ_BIND_MEMBER("closeTime", engine::LabelTTF*, m_pCloseTime);
    QZ_BIND_MEMBER("m_pGetReward", engine::ControlButton*, m_pGetReward);
    QZ_BIND_MEMBER("m_pNodeCoin", engine::Node*, m_pNodeCoin);
    QZ_BIND_MEMBER("m_pNodeReputation", engine::Node*, m_pNodeReputation);
    QZ_BIND_MEMBER("m_pNodeGold", engine::Node*, m_pNodeGold);
    return false;
}

engine::SEL_MenuHandler QZ_NodeReword::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onGiveUpClick", QZ_NodeReword::onGiveUpClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeReword::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_CONTROL("getReward", QZ_NodeReword::getReward);
    return nullptr;
}

bool QZ_NodeReword::init(QZ_ChapterData* chapter) {
    if (!QZ_LayerWindow::init()) return false;
    m_chapter = chapter;
    using namespace CampaignIds;
    const char* layout = m_rowType == kTypeNormal ? kLayoutNormal
                         : m_rowType == kTypeElite ? kLayoutElite
                         : m_rowType == kTypeHard  ? kLayoutHard
                                                   : kLayoutOther;
    QZ_LayoutFile::readInto(this, layout, this);
    // Without a chapter the row keeps the layout's own texts and button state.
    if (!chapter) return true;
    if (perfectKind(m_rowType)) {
        setText(m_pRewordNum1, QZ_Format::fill("%d", chapter->getCoin()));
        setText(m_pRewordNum2, QZ_Format::fill("%d", chapter->getGoldBonus()));
        setText(m_pRewordText, QZ_Format::fill("%d", static_cast<int>(chapter->getReputation())));
        enableByPerfectPass();
        // The button is already disabled at this point, but the title is set for the other states
        // too.
        if (chapter->getPerfectRewarded() && m_pGetReward)
            for (unsigned state : kAllStates) m_pGetReward->setTitleForState(text("30000579"), state);
        return true;
    }
    // Each amount below 1 hides its group.
    struct Amount {
        int value;
        engine::Node* group;
        engine::LabelTTF* label;
    } amounts[] = {{chapter->getCoin(), m_pNodeCoin, m_pRewordNum1},
                   {chapter->getGoldBonus(), m_pNodeGold, m_pRewordNum2},
                   {chapter->getReputation(), m_pNodeReputation, m_pRewordText}};
    // Coin 500, gold 0 and reputation 20 fill two labels and hide the gold group, whose label is
    // left alone.
    for (const Amount& a : amounts) {
        if (a.value < 1) show(a.group, false);
        else setText(a.label, QZ_Format::fill("%d", a.value));
    }
    if (!m_pGetReward) return true;
    if (m_rowType == kTypePillage) {
        // Switched off first, so that the early returns below leave it off when there is no
        // chapter or the reward is taken.
        m_pGetReward->setEnabled(false);
        const auto& chapters = QZ_GuildPillageData::getInstance()->getChapters();
        // The first chapter of the list decides; the chapter passed to init supplies just the
        // amounts.
        const p_pillageChapter* first = chapters.empty() ? nullptr : chapters.front().get();
        if (!first) return true;
        if (first->rewardTaken) {
            // The button stays disabled on this path, so the title of that state is enough.
            m_pGetReward->setTitleForState(text("30000579"), engine::ControlState::Disabled);
            return true;
        }
        // One dungeon with passed at 0 keeps the button off; an empty dungeon list leaves this
        // true.
        bool allPassed = true;
        for (const pillageDungeon& d : first->dungeons) allPassed = allPassed && d.passed != 0;
        m_pGetReward->setEnabled(allPassed);
        return true;
    }
    engine::Array* dungeons = QZ_ExplorerManager::getInstance()->getDungeonArrayByChapterID(chapter->getID());
    // The last dungeon stands for the whole chapter: any best score but 0 there enables the
    // button, and a null list disables it.
    auto* last = dungeons ? static_cast<QZ_DungeonData*>(dungeons->lastObject()) : nullptr;
    m_pGetReward->setEnabled(last && last->getBestScore() != 0);
    return true;
}

// Claimable means perfectly passed and not yet claimed. Used by init and again on redraw, so the
// button follows the flags.
void QZ_NodeReword::enableByPerfectPass() {
    if (m_pGetReward && m_chapter)
        m_pGetReward->setEnabled(m_chapter->getIsPerfectPass() && !m_chapter->getPerfectRewarded());
}

bool QZ_NodeReword::initGiveup(QZ_ChapterData* chapter) {
    if (!QZ_LayerWindow::init()) return false;
    m_giveUp = true;
    m_chapter = chapter;
    QZ_LayoutFile::readInto(this, kLayoutGiveUp, this);
    // The close time belongs to explorer records; a null or other chapter gives 0, which hides the
    // label and starts no timer.
    auto* record = dynamic_cast<QZ_ExplorerData*>(chapter);
    m_closeTime = record ? record->getCloseTime() : 0;
    if (m_closeTime < 1) {
        show(m_pCloseTime, false);
        return true;
    }
    show(m_pCloseTime, true);
    // Called by hand so the label is right at once instead of a second later. If the time is
    // already past, the timer started below ends on its own first tick.
    tickCloseTime(0);
    schedule(schedule_selector(QZ_NodeReword::tickCloseTime), 1.0f);
    return true;
}

void QZ_NodeReword::tickCloseTime(float) {
    // Both sides are widened before subtracting, so a close time in the past gives a negative
    // number and does not wrap.
    int64_t remaining = int64_t(m_closeTime) - int64_t(SocketClient::getInstance()->getServerTime());
    // At exactly 0 the label still reads 0:00:00; it disappears on the next tick.
    if (remaining < 0) {
        show(m_pCloseTime, false);
        unscheduleAllSelectors();
        return;
    }
    setText(m_pCloseTime, clock(remaining));
}

void QZ_NodeReword::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // After a give-up m_chapter is null and the redraw skips this. The type tested is the
    // chapter's own, not the row's.
    if (!m_giveUp && m_chapter && m_chapter->getType() == CampaignIds::kTypeNormal) enableByPerfectPass();
}

// Puts up the wait message, then passes the claim on; the row neither sends the request nor hears
// its reply.
void QZ_NodeReword::getReward(engine::Ref* sender, unsigned int) {
    message()->showMessage(text("30000580"), kRewardWait);
    onRewardClick(sender);
}

void QZ_NodeReword::onRewardClick(engine::Ref* sender) {
    // Walks outward from the direct parent and stops at the first match of either kind, so the
    // nearest one gets the claim.
    for (engine::Node* n = getParent(); n; n = n->getParent()) {
        if (auto* popup = dynamic_cast<QZ_DungeonPopup*>(n)) {
            popup->getReward(sender);
            return;
        }
        if (auto* pillage = dynamic_cast<QZ_LayerPillageDungeon*>(n)) {
            pillage->onRewardClick(sender);
            return;
        }
    }
}

void QZ_NodeReword::onGiveUpClick(engine::Ref*) {
    message()->removeALLMessage();
    // Nothing is sent yet: the request goes out from confirmGiveUp, which is passed as a handler.
    message()->showMessage(text("30000581"), text("30000582"), text("30000583"), text("30000584"), this,
                           menu_selector(QZ_NodeReword::confirmGiveUp), nullptr);
}

void QZ_NodeReword::confirmGiveUp(engine::Ref*) {
    message()->showMessage(text("30000585"), kWaitSeconds);
    if (m_chapter) cs_explore_giveup_encounter(m_chapter->getID());
}

void QZ_NodeReword::cs_explore_giveup_encounter(uint16_t encounterID) {
    CampaignWire::listen(this, ExplorerIds::kGiveUpReply, callfuncND_selector(QZ_NodeReword::onServerMsgRecv));
    CampaignWire::sendU16(ExplorerIds::kGiveUpRequest, encounterID, ExplorerIds::kGiveUpReply);
}

// 10511: u8 result (1 given up). On success the popup holding the row closes and the hub redraws.
void QZ_NodeReword::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer || number != ExplorerIds::kGiveUpReply) return;
    // The registration serves one answer; another give-up registers again.
    CampaignWire::unlisten(this, number);
    message()->removeALLMessage();
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    // Refusals with a text of their own; the row and its chapter stay as they are.
    if (result == 2 || result == 3) {
        message()->showMessage(text("30000586"), text(result == 2 ? "30000588" : "30000587"), text("30000589"));
        return;
    }
    if (result != 1 || !m_chapter) return;
    // Popping the popup below can release this row while its handler is still running.
    engine::RetainScope keep(this);
    QZ_ExplorerManager::getInstance()->removeExplorerByChapterId(m_chapter->getID());
    // The row does not own the record just removed, so the pointer is cleared once its id has been
    // used.
    m_chapter = nullptr;
    message()->showMessage(1.0f);
    QZ_NodeDowninfo* popup = engine::findAncestor<QZ_NodeDowninfo>(this);
    // Looked up before the pop, while the popup's parents still lead to the hub.
    QZ_LayerMainCampaign* hub = popup ? QZ_LayerMainCampaign::findHub(popup) : nullptr;
    if (!popup || !hub) return;
    popup->popLayer(false);
    hub->onResetWnd();
}
