/*
 * Shows the climb's lobby: a countdown before the opening, afterwards the tries, best score, stars
 * and a choice of group. The figures live in one climb object of the event manager, which stores a
 * reply before this screen hears it; state replies therefore just mark the window dirty and
 * onResetWnd repaints from that object. Starting a run sends a request whose kClimbOn answer
 * replaces this screen with QZ_NodeHuaRong, while a run already under way is entered without
 * asking. An open rank board blocks the battle, detail, close and rank clicks.
 */
#include "Game/Dungeon/QZ_LayerHuaRong.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerHuarongAutoPassReward.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace EventIds;

namespace {
// init listens to exactly these numbers, so a new case in the switch of onServerMsgRecv needs its
// number here too.
constexpr uint16_t kHeard[] = {kClimbWait,         kClimbStop,         kClimbOn,       kClimbStartRefused,
                               kClimbLastRankReply, kClimbCurRankReply, kClimbStopped, kClimbAutoPassReply};
constexpr int kZFloorReward = 5;
constexpr const char* kLayout = "ccbfiles/gui_main_huarong.ccbi";
constexpr const char* kHelpLayout = "ccbfiles/gui_huarong_des.ccbi";

const QZ_HuaRongRankBoard::Texts kBoardTexts = {"10000804", 15.0f, "10000799", "10000800", 600.0f, "10000803"};

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
QZ_EventManager* events() { return QZ_EventManager::getInstence(); }
// This helper and setText skip null, so a name the layout lacks costs only that piece of the
// screen.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
// Null for a missing image and also for a node that is not a sprite, since dynamic_cast gives null
// for both.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}
}  // namespace

QZ_LayerHuaRong::QZ_LayerHuaRong() : m_board(kBoardTexts) {}

QZ_LayerHuaRong* QZ_LayerHuaRong::create() {
    auto* screen = new QZ_LayerHuaRong();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerHuaRong::~QZ_LayerHuaRong() {
    // When the screen was left for QZ_NodeHuaRong this is the second call, as that path has
    // already unlistened.
    CampaignWire::unlistenAll(this);
    engine::safeRelease(m_climb);
    engine::safeRelease(m_groupNormal);
    engine::safeRelease(m_groupSelected);
    engine::safeRelease(m_help);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    QZ_RELEASE_MEMBER_ARRAY(m_pMenuItemChooseGroup);
    // The list turns the different member types into plain nodes for one loop. safeRelease works
    // on the loop's copy, so the members themselves keep their old pointers; that suits a
    // destructor but not code that uses them afterwards.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pNodeActive, m_pNotActive, m_pTimeStart, m_pNowRank,
                                                                 m_pNowTotalDamage, m_pNext, m_pNextGoOn, m_pNormal,
                                                                 m_pNodeGoOn, m_pAutoPassNum})
        engine::safeRelease(n);
}

bool QZ_LayerHuaRong::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    engine::assignRetained(m_climb, events()->getClimb());
    // Both frames must be saved before the first onResetWnd, which overwrites the frame of the
    // normal image; read later, that image could yield the selected look. They are retained
    // because the sprites drop a frame when they are given another one.
    if (engine::MenuItemSprite* first = m_pMenuItemChooseGroup[0]) {
        m_groupNormal = frameOf(first->getNormalImage());
        m_groupSelected = frameOf(first->getSelectedImage());
        if (m_groupNormal) m_groupNormal->retain();
        if (m_groupSelected) m_groupSelected->retain();
    }
    // Index 1 is where onBattleClick saves the group, so the group last used for a battle is
    // preselected.
    m_group = events()->getSpareIndex(1);
    onResetWnd();
    for (uint16_t n : kHeard) CampaignWire::listen(this, n, callfuncND_selector(QZ_LayerHuaRong::onServerMsgRecv));
    return true;
}

bool QZ_LayerHuaRong::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The board takes its own names out of the same layout first; names it does not know go on to
    // the members below.
    if (target == this && m_board.bind(memberName, node)) return true;
    QZ_BIND_MEMBER("m_pNodeActive", engine::Node*, m_pNodeActive);
    QZ_BIND_MEMBER("m_pNotActive", engine::Node*, m_pNotActive);
    QZ_BIND_MEMBER("m_pTimeStart", engine::LabelTTF*, m_pTimeStart);
    QZ_BIND_MEMBER("m_pNowRank", engine::LabelTTF*, m_pNowRank);
    QZ_BIND_MEMBER("m_pNowTotalDamage", engine::LabelTTF*, m_pNowTotalDamage);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Sprite*, m_pStar, 0);
    QZ_BIND_MEMBER("m_pNext", engine::MenuItem*, m_pNext);
    QZ_BIND_MEMBER("m_pNextGoOn", engine::MenuItem*, m_pNextGoOn);
    QZ_BIND_MEMBER("m_pNormal", engine::Node*, m_pNormal);
    QZ_BIND_MEMBER("m_pNodeGoOn", engine::Node*, m_pNodeGoOn);
    QZ_BIND_MEMBER("m_pAutoPassNum", engine::LabelTTF*, m_pAutoPassNum);
    QZ_BIND_MEMBER_ARRAY("m_pMenuItemChooseGroup%d", engine::MenuItemSprite*, m_pMenuItemChooseGroup, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerHuaRong::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onRankClick", QZ_LayerHuaRong::onRankClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerHuaRong::onCloseClick);
    QZ_BIND_MENU("onDetailClick", QZ_LayerHuaRong::onDetailClick);
    QZ_BIND_MENU("onDetailCloseClick", QZ_LayerHuaRong::onDetailCloseClick);
    QZ_BIND_MENU("onChooseGroup0Click", QZ_LayerHuaRong::onChooseGroup0Click);
    QZ_BIND_MENU("onChooseGroup1Click", QZ_LayerHuaRong::onChooseGroup1Click);
    QZ_BIND_MENU("onChooseGroup2Click", QZ_LayerHuaRong::onChooseGroup2Click);
    QZ_BIND_MENU("onBattleClick", QZ_LayerHuaRong::onBattleClick);
    QZ_HUARONG_BOARD_BIND(QZ_LayerHuaRong);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerHuaRong::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Can run again at any time: stars and buttons go back to their defaults first, then the climb's
// state is applied. A begin time below 1 means the climb is open; a larger one is the server time
// of the opening and selects the countdown.
void QZ_LayerHuaRong::onResetWnd() {
    if (!m_climb) return;
    for (engine::Sprite* star : m_pStar) show(star, false);
    if (m_pNext) m_pNext->setEnabled(true);
    if (m_pNextGoOn) m_pNextGoOn->setEnabled(true);
    if (m_climb->getBeginTime() < 1) {
        // m_counting mirrors whether tickCountdown is scheduled, so repeated paints neither
        // schedule it twice nor stop a timer that is not running.
        if (m_counting) unschedule(schedule_selector(QZ_LayerHuaRong::tickCountdown));
        m_counting = false;
        show(m_pNodeActive, true);
        show(m_pNotActive, false);
        // Two labels hold something other than their names say: m_pNowTotalDamage shows the
        // challenge times and m_pNowRank the best score.
        setText(m_pNowTotalDamage, QZ_Format::fill("%d", m_climb->getChallengeTimes()));
        if (m_pNowRank) {
            m_pNowRank->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_pNowRank->setString(QZ_Format::fillKey("10000803", m_climb->getBestScore()));
        }
        // A star value of 2 lights slots 0 and 1; the kStars bound keeps a larger value inside the
        // array.
        for (int i = 0; i < kStars && i < m_climb->getStar(); ++i) show(m_pStar[i], true);
        if (m_climb->getChallengeTimes() == 0) {
            if (m_pNext) m_pNext->setEnabled(false);
            if (m_pNextGoOn) m_pNextGoOn->setEnabled(false);
        }
        // A dungeon number other than 0 means a run is under way, so the button to go on takes the
        // place of the normal start.
        bool running = m_climb->getCurDungeonNum() != 0;
        show(m_pNextGoOn, running);
        show(m_pNormal, !running);
    } else {
        show(m_pNodeActive, false);
        show(m_pNotActive, true);
        if (!m_counting) schedule(schedule_selector(QZ_LayerHuaRong::tickCountdown), 1.0f);
        m_counting = true;
        // Fills the label now instead of a second later. If the time has already passed, this call
        // stops the timer and clears m_counting, which is why the flag has to be set before it.
        tickCountdown(0);
    }
    // Widened to 64 bits before the 1 is added, so the sum does not depend on the getter's type. A
    // stored 4 shows as 5, the same floor the auto-pass popup is given.
    setText(m_pAutoPassNum, std::to_string(static_cast<uint64_t>(m_climb->getCanAutoPassNum()) + 1));
    for (int i = 0; i < kGroups; ++i) {
        // The choice is drawn by changing the frame of the normal image. With m_group 1, item 1
        // gets the selected frame and item 0 gets the normal one back.
        auto* image = m_pMenuItemChooseGroup[i] ? dynamic_cast<engine::Sprite*>(m_pMenuItemChooseGroup[i]->getNormalImage())
                                                : nullptr;
        engine::SpriteFrame* frame = i == m_group ? m_groupSelected : m_groupNormal;
        if (image && frame) image->setDisplayFrame(frame);
    }
    // Set by kClimbStopped; shown last, so the box opens over figures that are already repainted.
    if (m_stop) showStopBox();
}

// The run's end: floors climbed this run, the best floor and (with a result) the rank.
void QZ_LayerHuaRong::showStopBox() {
    // The current number is the floor still being tried, so 7 means 6 climbed. The cast comes
    // first to keep the subtraction signed.
    int climbed = static_cast<int>(m_climb->getCurDungeonNum()) - 1;
    std::string body = m_climb->getBestScore() >= 1
                           ? QZ_Format::fillKey("10000812", climbed, m_climb->getBestScore(), m_climb->getRank())
                           : QZ_Format::fillKey("10000811", climbed, m_climb->getBestScore());
    messages()->showMessage(text("10000810"), body.c_str(), text("10000014"), this,
                            menu_selector(QZ_LayerHuaRong::onCloseClick));
}

// Each second until the opening; at the end 11301 is sent, again at most every 5 s while the
// answer still gives a past time (the label then shows zero).
void QZ_LayerHuaRong::tickCountdown(float) {
    if (!m_climb) return;
    uint32_t now = SocketClient::getInstance()->getServerTime();
    // Signed, so an opening that has passed gives a negative value and not a huge wait.
    int remaining = m_climb->getBeginTime() - static_cast<int>(now);
    engine::log("time %d", m_climb->getBeginTime());
    if (remaining <= 0) {
        setText(m_pTimeStart, "00:00:00");
        unschedule(schedule_selector(QZ_LayerHuaRong::tickCountdown));
        m_counting = false;
        // An m_askedAt of 0 means not asked yet, hence the 1 stored when the server time itself is
        // 0. The limit breaks a loop: the answer marks the window dirty, the repaint calls this
        // method again, and a begin time still in the past would send at once. After asking at
        // 100, the next request goes out from 105 on.
        if (m_askedAt == 0 || now >= m_askedAt + kAskAgainSeconds) {
            m_askedAt = now ? now : 1;
            cs_huarong_info();
        }
        return;
    }
    // 3725 seconds left show as 01:02:05.
    setText(m_pTimeStart, QZ_Format::fill("%02d:%02d:%02d", remaining / 3600, (remaining % 3600) / 60,
                                          (remaining % 3600) % 60));
}

void QZ_LayerHuaRong::cs_huarong_info() { sendEmptyRequest(kClimbInfo, kClimbStop); }
void QZ_LayerHuaRong::cs_hron_info_on() { sendEmptyRequest(kClimbInfoOn, kClimbOn); }

// Goes straight to the start request, without the checks of onBattleClick; the kClimbOn answer
// removes the prompt and leaves the lobby.
void QZ_LayerHuaRong::onGetAutoPassReward() {
    messages()->showMessage(text("10000805"), 15.0f);
    cs_hron_info_on();
}

// Only repaints; the choice is not sent until onBattleClick.
void QZ_LayerHuaRong::chooseGroup(uint8_t group) {
    m_group = group;
    onResetWnd();
}
void QZ_LayerHuaRong::onChooseGroup0Click(engine::Ref*) { chooseGroup(0); }
void QZ_LayerHuaRong::onChooseGroup1Click(engine::Ref*) { chooseGroup(1); }
void QZ_LayerHuaRong::onChooseGroup2Click(engine::Ref*) { chooseGroup(2); }

// The order of the checks matters. An uncollected auto-pass reward comes first and is requested
// instead of a start, then the group is saved, and only then is a running climb entered or a new
// one requested.
void QZ_LayerHuaRong::onBattleClick(engine::Ref*) {
    if (m_board.isOpen() || !m_climb) return;
    if (m_climb->getIsHaveAutoPassReward()) {
        messages()->showMessage("", 5.0f);
        events()->cs_hron_init_on();
        return;
    }
    events()->cs_spare_set(1, m_group);
    if (m_climb->getCurDungeonNum() != 0) {
        // Stops replies before the screen is replaced, so a late kClimbOn cannot replace it a
        // second time.
        CampaignWire::unlistenAll(this);
        replaceLayer(QZ_NodeHuaRong::create(), false);
        return;
    }
    messages()->showMessage(text("10000805"), 15.0f);
    cs_hron_info_on();
}

void QZ_LayerHuaRong::onDetailClick(engine::Ref*) {
    // m_help doubles as the sign that the help is open, so a second click does not stack another
    // copy.
    if (m_help || m_board.isOpen()) return;
    m_help = QZ_LayoutFile::readInto(this, kHelpLayout, this);
    // This reference keeps the node alive when onDetailCloseClick removes it from its parent;
    // safeRelease then ends it and clears m_help for the next opening.
    if (m_help) m_help->retain();
}

void QZ_LayerHuaRong::onDetailCloseClick(engine::Ref*) {
    if (!m_help) return;
    m_help->removeFromParentAndCleanup(true);
    engine::safeRelease(m_help);
}

// Keep: the hub enters its current sub-screen again, which asks for the info and shows a new lobby.
void QZ_LayerHuaRong::onCloseClick(engine::Ref*) {
    if (m_board.isOpen()) return;
    if (QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(this)) hub->onResetWnd();
}

void QZ_LayerHuaRong::onRankClick(engine::Ref*) {
    if (m_board.isOpen() || !m_climb) return;
    messages()->showMessage(text("10000804"), 600.0f);
    // Asks for the ranks of the player's own star value. The long prompt above is removed when a
    // rank reply arrives.
    events()->cs_hron_cur_rank_list(m_climb->getStar());
}

QZ_HUARONG_BOARD_DEFINE(QZ_LayerHuaRong)

// After the event manager's handler of the same number.
void QZ_LayerHuaRong::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer || !m_climb) return;
    ReplyReader r(buffer);
    switch (number) {
        case kClimbOn:
            messages()->removeALLMessage();
            CampaignWire::unlistenAll(this);
            replaceLayer(QZ_NodeHuaRong::create(), false);
            if (m_climb->getIsHaveSyccReward()) QZ_LayerHuarongReward::showOnce(kZFloorReward);
            break;
        case kClimbStartRefused: onStartRefused(r); break;
        case kClimbWait:
        case kClimbStop: dirty(); break;
        case kClimbStopped:
            m_stop = true;  // the manager has stored the best floor and the rank
            dirty();
            break;
        // Both lists go to the same board, which reads them from the climb object and not from the
        // message.
        case kClimbLastRankReply:
        case kClimbCurRankReply:
            messages()->removeALLMessage();
            m_board.show(this, m_climb);
            break;
        case kClimbAutoPassReply: {
            // u8 result (0 collected); the manager has stored the morale and the rewards.
            uint8_t result = 0;
            // 0 stands for collected, so a reply too short to hold the byte must leave here and
            // not pass as a success through the initial 0.
            if (!r.u8(result)) break;
            messages()->removeALLMessage();
            if (result != 0) {
                messages()->showMessage(text("70000263"));
                break;
            }
            QZ_LayerHuarongAutoPassReward* popup = QZ_LayerHuarongAutoPassReward::create();
            if (!popup) break;
            popup->setDungeon(m_climb->getCanAutoPassNum() + 1);
            popup->setMorale(m_climb->getAutoPassMorale());
            pushLayer(popup, false);
            break;
        }
        default: break;
    }
}

// 11306: u8 reason (1 to 3 shown, others not).
void QZ_LayerHuaRong::onStartRefused(ReplyReader& r) {
    static const char* const kReasons[] = {"10000838", "10000839", "10000840"};
    uint8_t reason = 0;
    // The range is checked before anything is cleared: an unknown reason leaves the waiting prompt
    // alone, and reason 1 to 3 maps to index 0 to 2 of kReasons.
    if (!r.u8(reason) || reason < 1 || reason > 3) return;
    messages()->removeALLMessage();
    messages()->showMessage(text("10000806"), text(kReasons[reason - 1]), text("10000014"));
}
