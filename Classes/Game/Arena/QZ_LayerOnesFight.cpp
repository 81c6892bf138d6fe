/*
 * Draws one group's contest bracket from the shared QZ_OnesData and turns button presses into
 * server requests. A press puts up a wait and sends; the answer comes back through
 * onServerMsgRecv(), which redraws the screen or opens a popup. onResetWnd() wipes everything and
 * rebuilds it, with fillBracket() sorting the matches into m_slots, which the replay buttons read.
 * timeTick() runs the count-down and asks for fresh state once the stage has ended, stopping its
 * own timer until a state reply starts it again.
 */
#include "Game/Arena/QZ_LayerOnesFight.h"

#include <string>
#include <utility>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/OnesScreenKit.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_LayerEmperorGuess.h"
#include "Game/Arena/QZ_LayerOnesHelp.h"
#include "Game/Arena/QZ_LayerOnesReplay.h"
#include "Game/Arena/QZ_LayerOnesReport.h"
#include "Game/Arena/QZ_LayerOnesSupport.h"
#include "Game/Arena/QZ_NodeOnesBet.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/Arena/QZ_OnesSupport.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace OnesIds;
using namespace OnesScreenKit;
using KingPrompts::toastKey;

namespace {
constexpr uint16_t kPvpGroup = 3, kOnesScreen = 36;
constexpr uint16_t kBetRecordReply = 12811;
// Entry i names the button of slot i, quarter-finals first and the final last. The refresh relies
// on this order when it opens the first 4, 6 or 7 buttons by count alone.
constexpr const char* kReplayNames[] = {"m_pReplay1_1Bt", "m_pReplay1_2Bt", "m_pReplay1_3Bt", "m_pReplay1_4Bt",
                                        "m_pReplay2_1Bt", "m_pReplay2_2Bt", "m_pReplay3_1Bt"};

// Yields null for a missing image as well as for one that is not a sprite; showFrame() then leaves
// the item unchanged.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}
void showFrame(engine::MenuItemImage* item, engine::SpriteFrame* frame) {
    if (item && frame)
        if (auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage())) sprite->setDisplayFrame(frame);
}
// The role id of a match's winner; 0 without one (an undecided match joins no search).
uint32_t winnerID(const QZ_OnesRec* rec) {
    const QZ_OnesRole* w = rec ? rec->getWinner() : nullptr;
    return w ? w->getRoleID() : 0;
}
}  // namespace

int QZ_LayerOnesFight::LayerId = 0;

QZ_LayerOnesFight* QZ_LayerOnesFight::create() {
    auto* screen = new QZ_LayerOnesFight();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// The first screen takes id 0 and moves LayerId to 1. If a second one is made before the first is
// destroyed, LayerId is 2, so 0 + 1 no longer matches and the first one's destructor sends no
// leave.
QZ_LayerOnesFight::QZ_LayerOnesFight() : m_id(LayerId++) {
    QZ_Replies::registerAll(this, {kInfoReply, kHistoryReply, kPriceListReply},
                            callfuncND_selector(QZ_LayerOnesFight::onServerMsgRecv));
}

QZ_LayerOnesFight::~QZ_LayerOnesFight() {
    // Done first, so that no reply handler points at this object while its members are released.
    // m_report is missing from the releases below because this screen holds no reference to it.
    QZ_Replies::unregisterAll(this);
    for (QZ_OnesRec*& s : m_slots) engine::safeRelease(s);
    for (engine::SpriteFrame*& f : m_tabFrames) engine::safeRelease(f);
    for (engine::LabelTTF** l : {&m_pTimeCount, &m_pRound, &m_pBetRole, &m_pBetCoin, &m_pTitle, &m_pDes, &m_pEmperorName})
        engine::safeRelease(*l);
    for (engine::Node*& n : m_pLine) engine::safeRelease(n);
    for (engine::Node*& n : m_pLine2) engine::safeRelease(n);
    for (engine::Node*& n : m_pLine3) engine::safeRelease(n);
    for (engine::Node*& n : m_pNode) engine::safeRelease(n);
    engine::safeRelease(m_pNodeEmperor);
    for (engine::ControlButton*& b : m_pReplay) engine::safeRelease(b);
    engine::safeRelease(m_pSkyButton);
    engine::safeRelease(m_pEarthButton);
    // Only the newest bracket screen leaves the contest's room.
    if (m_id + 1 == LayerId && QZ_OnesData::exists() && SocketClient::isAlive()) ones()->cs_cross_leave();
}

bool QZ_LayerOnesFight::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kFightLayout, this);
    // The frames must be taken before the first onResetWnd(), because that overwrites the tabs'
    // normal images. They are retained since a sprite stops showing its own frame once the other
    // one is set.
    engine::SpriteFrame* frames[4] = {
        m_pSkyButton ? frameOf(m_pSkyButton->getSelectedImage()) : nullptr,
        m_pSkyButton ? frameOf(m_pSkyButton->getNormalImage()) : nullptr,
        m_pEarthButton ? frameOf(m_pEarthButton->getSelectedImage()) : nullptr,
        m_pEarthButton ? frameOf(m_pEarthButton->getNormalImage()) : nullptr,
    };
    for (int i = 0; i < 4; ++i) engine::assignRetained(m_tabFrames[i], frames[i]);
    // The timer starts before the direct call, which fills the label without waiting for a tick.
    // That call may find the stage over and unschedule the timer; in the reverse order the timer
    // would keep running while the request is pending.
    schedule(schedule_selector(QZ_LayerOnesFight::timeTick), 0.8f);
    timeTick(0);
    onResetWnd();
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerOnesFight::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTimeCount", engine::LabelTTF*, m_pTimeCount);
    QZ_BIND_MEMBER("m_pRound", engine::LabelTTF*, m_pRound);
    QZ_BIND_MEMBER("m_pBetRole", engine::LabelTTF*, m_pBetRole);
    QZ_BIND_MEMBER("m_pBetCoin", engine::LabelTTF*, m_pBetCoin);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pDes", engine::LabelTTF*, m_pDes);
    QZ_BIND_MEMBER("m_pEmperorName", engine::LabelTTF*, m_pEmperorName);
    QZ_BIND_MEMBER("m_pNodeEmperor", engine::Node*, m_pNodeEmperor);
    QZ_BIND_MEMBER("m_pSkyButton", engine::MenuItemImage*, m_pSkyButton);
    QZ_BIND_MEMBER("m_pEarthButton", engine::MenuItemImage*, m_pEarthButton);
    QZ_BIND_MEMBER_ARRAY("m_pLine2_%d", engine::Node*, m_pLine2, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLine3_%d", engine::Node*, m_pLine3, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLine%d", engine::Node*, m_pLine, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pNode, 1);
    for (int i = 0; i < kSlots; ++i) QZ_BIND_MEMBER(kReplayNames[i], engine::ControlButton*, m_pReplay[i]);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOnesFight::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onSkyClick", QZ_LayerOnesFight::onSkyClick);
    QZ_BIND_MENU("onEarthClick", QZ_LayerOnesFight::onEarthClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerOnesFight::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onDetailClick", QZ_LayerOnesFight::onDetailClick);
    QZ_BIND_CONTROL("onBetResultClick", QZ_LayerOnesFight::onBetResultClick);
    QZ_BIND_CONTROL("onReplay1_1Click", QZ_LayerOnesFight::onReplay1_1Click);
    QZ_BIND_CONTROL("onReplay1_2Click", QZ_LayerOnesFight::onReplay1_2Click);
    QZ_BIND_CONTROL("onReplay1_3Click", QZ_LayerOnesFight::onReplay1_3Click);
    QZ_BIND_CONTROL("onReplay1_4Click", QZ_LayerOnesFight::onReplay1_4Click);
    QZ_BIND_CONTROL("onReplay2_1Click", QZ_LayerOnesFight::onReplay2_1Click);
    QZ_BIND_CONTROL("onReplay2_2Click", QZ_LayerOnesFight::onReplay2_2Click);
    QZ_BIND_CONTROL("onReplay3_1Click", QZ_LayerOnesFight::onReplay3_1Click);
    QZ_BIND_CONTROL("onPreClick", QZ_LayerOnesFight::onPreClick);
    QZ_BIND_CONTROL("onPriceClick", QZ_LayerOnesFight::onPriceClick);
    QZ_BIND_CONTROL("onEightClick", QZ_LayerOnesFight::onEightClick);
    return nullptr;
}

// An index outside 0 to 6 gives null, just like an empty slot, so openReplay() needs a single
// test.
QZ_OnesRec* QZ_LayerOnesFight::getSlot(int index) const { return index >= 0 && index < kSlots ? m_slots[index] : nullptr; }

// A slot holds its own reference, so a match stays usable for a replay even after the list it came
// from has changed.
void QZ_LayerOnesFight::setSlot(QZ_OnesRec*& slot, QZ_OnesRec* rec) { engine::assignRetained(slot, rec); }

// --- buttons

void QZ_LayerOnesFight::askGroup(uint8_t group) {
    // Asking for the group already shown does nothing. m_type is not changed here but when the
    // state reply arrives, so until then the screen and its other requests stay with the old
    // group.
    if (group == m_type) return;
    waitMask();
    ones()->cs_cross_info(group);
}

void QZ_LayerOnesFight::onSkyClick(engine::Ref*) { askGroup(0); }

void QZ_LayerOnesFight::onEarthClick(engine::Ref*) { askGroup(1); }

void QZ_LayerOnesFight::onPreClick(engine::Ref*, unsigned int) {
    waitMask();
    // History type 0 stands for the preliminaries, which belong to neither group.
    ones()->cs_cross_history(0, 0);
}

void QZ_LayerOnesFight::onEightClick(engine::Ref*, unsigned int) {
    uint8_t status = ones()->getStatus();
    // During the two support stages the bracket is not drawn either, so the press ends in a toast
    // and no request is sent.
    if (status == kStateSupport || status == kStateSupport + 1) {
        toastKey("10000235");
        return;
    }
    waitMask();
    // Type 0 is taken by the preliminaries, so the groups are shifted by one: group 0 asks for
    // type 1 and group 1 for type 2.
    ones()->cs_cross_history(static_cast<uint8_t>(m_type + 1), 0);
}

void QZ_LayerOnesFight::onPriceClick(engine::Ref*, unsigned int) {
    waitMask();
    ones()->cs_cross_price_list(0, kPageRows, m_type);
}

void QZ_LayerOnesFight::openReplay(int slot, bool toastWhenEmpty) {
    QZ_OnesRec* rec = getSlot(slot);
    if (!rec) {
        // Whether an empty slot is announced is the caller's choice; in both cases no replay
        // opens.
        if (toastWhenEmpty) toastKey("10000233");
        return;
    }
    if (QZ_LayerOnesReplay* replay = QZ_LayerOnesReplay::create(0, rec)) pushLayer(replay, true);
}

void QZ_LayerOnesFight::onDetailClick(engine::Ref*, unsigned int) {
    if (QZ_LayerOnesHelp* help = QZ_LayerOnesHelp::create()) pushLayer(help, true);
}

// The emperor contest's bet record: this screen reads the answer to its own request.
void QZ_LayerOnesFight::onBetResultClick(engine::Ref*, unsigned int) {
    // Without a bet there is nothing to ask for, so neither the wait nor the handler is set up.
    if (QZ_EmperorDataManager::getInstance()->getIsBet() == 0) {
        toastKey("10000232");
        return;
    }
    KingPrompts::wait(" ", kWaitSeconds);
    // Registered just for this one request, and before it is sent so that the answer finds its
    // handler. onServerMsgRecv() takes the registration back when the answer arrives.
    SocketManager::getInstance()->registerResponseObject(kBetRecordReply, callfuncND_selector(QZ_LayerOnesFight::onServerMsgRecv),
                                                         this);
    QZ_EmperorDataManager::getInstance()->cs_emperor_get_bet_info();
}

// --- refresh

void QZ_LayerOnesFight::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_OnesData* o = ones();
    show(m_pTimeCount, true);
    show(m_pDes, true);
    // The active tab wears its selected frame as its normal image, and the other tab gets its
    // plain frame back. Each group sets both tabs, since the previous refresh may have left them
    // the other way round.
    if (m_type == 0) {
        showFrame(m_pSkyButton, m_tabFrames[0]);
        showFrame(m_pEarthButton, m_tabFrames[3]);
    } else {
        showFrame(m_pEarthButton, m_tabFrames[2]);
        showFrame(m_pSkyButton, m_tabFrames[1]);
    }
    setText(m_pTitle, QZ_Format::fillKey("10000221", o->getSessionID()));
    setText(m_pBetRole, "--");
    setText(m_pBetCoin, "--");
    setText(m_pEmperorName, " ");
    // An empty name means no player is supported, and the dashes set above remain. When the server
    // id is not in the list, the name appears without the bracketed server.
    if (!o->getSupportName().empty()) {
        setText(m_pBetCoin, QZ_Format::fill("%d", o->getSupportPrice()));
        const QZ_ServerEntry* server =
            QZ_ServerList::getInstance()->getServerListByID(static_cast<int>(o->getSupportServerID()));
        setText(m_pBetRole, server ? QZ_Format::fill("%s[%s]", o->getSupportName(), server->name) : o->getSupportName());
    }
    // fillBracket() only ever hides lines and adds portraits, so all lines are shown again and the
    // old portraits removed first. Otherwise a refresh would mix in the previous state.
    for (engine::Node* l : m_pLine) show(l, true);
    for (engine::Node* l : m_pLine2) show(l, true);
    for (engine::Node* l : m_pLine3) show(l, true);
    for (engine::Node* n : m_pNode)
        if (n) n->removeAllChildrenWithCleanup(true);
    if (m_pNodeEmperor) m_pNodeEmperor->removeAllChildrenWithCleanup(true);
    for (engine::ControlButton* b : m_pReplay) show(b, false);
    // Slots that the new match list does not fill must not keep a match of the previous group,
    // which a replay button would then open.
    for (QZ_OnesRec*& s : m_slots) engine::safeRelease(s);

    uint8_t status = o->getStatus();
    if (status == kStateSupport || status == kStateSupport + 1) {
        setKey(m_pRound, status == kStateSupport ? "10000229" : "10000228");
    } else {
        // Runs ahead of the switch because the default case reads the final from slot 6.
        fillBracket();
        // Number of replay buttons to show, counted from slot 0: 4 opens the quarter-finals, 6
        // adds the semi-finals and kSlots adds the final.
        int replays = 0;
        switch (status) {
            case 7: setKey(m_pRound, "10000222"); break;
            case 8: setKey(m_pRound, "10000223"); break;
            case 9: setKey(m_pRound, "10000224"); replays = 4; break;
            case 10: setKey(m_pRound, "10000225"); replays = 4; break;
            case 11: setKey(m_pRound, "70000066"); replays = 6; break;
            // Every status not listed above, 0 included, is drawn as a finished contest: no
            // count-down, all replays, and the champion if the final is known.
            default: {
                setKey(m_pRound, "10000227");
                show(m_pTimeCount, false);
                show(m_pDes, false);
                replays = kSlots;
                if (QZ_OnesRec* final = m_slots[6]) {
                    QZ_OnesRole* champion = final->getLeader();
                    if (QZ_NodeOnesBet* node = QZ_NodeOnesBet::create(champion)) {
                        // The portrait's own name is blanked because m_pEmperorName shows it.
                        node->setRoleName(" ");
                        if (m_pNodeEmperor) m_pNodeEmperor->addChild(node);
                    }
                    setText(m_pEmperorName, champion->getName());
                    show(m_pEmperorName, true);
                }
                break;
            }
        }
        for (int i = 0; i < replays; ++i) show(m_pReplay[i], true);
    }
    // Comes last so that this message replaces whatever round text the stage has set; timeTick()
    // blanks the count-down under the same condition.
    if (o->getIsAllServerOK() == 0) {
        setKey(m_pRound, "10000230");
        show(m_pDes, false);
    }
}

// The slots from the match list in list order, then the branches: a line is hidden for every
// player or match that won the next round, and the slots are swapped into bracket order.
void QZ_LayerOnesFight::fillBracket() {
    // Both pointers look into m_slots, so the swaps further down also reorder what getSlot() and
    // the replay buttons see.
    QZ_OnesRec** quarters = m_slots;
    QZ_OnesRec** semis = m_slots + 4;
    int quarterCount = 0, semiCount = 0, players = 0;
    uint32_t playerIDs[8] = {};
    for (engine::Ref* o : *ones()->getArray()) {
        auto* rec = dynamic_cast<QZ_OnesRec*>(o);
        if (!rec) continue;
        switch (rec->getRound()) {
            case kRoundFinal: setSlot(m_slots[6], rec); break;
            case kRoundSemi:
                // Matches beyond the places of their round are ignored, so a longer list cannot
                // write past the slots.
                if (semiCount < 2) setSlot(semis[semiCount++], rec);
                break;
            case kRoundQuarter:
                if (quarterCount < 4) setSlot(quarters[quarterCount++], rec);
                break;
            case kRoundLastSixteen:
                if (players < 8) {
                    // The eight winners of this round are the players of the quarter-finals, and
                    // their list order fixes their places in the bracket.
                    QZ_OnesRole* winner = rec->getWinner();
                    if (QZ_NodeOnesBet* node = QZ_NodeOnesBet::create(winner))
                        if (m_pNode[players]) m_pNode[players]->addChild(node);
                    // An undecided match still uses up its place, with id 0, so later players keep
                    // the right index for their node and line.
                    playerIDs[players++] = winner ? winner->getRoleID() : 0;
                }
                break;
            default: break;
        }
    }
    for (int l = 0; l < players; ++l) {
        if (playerIDs[l] == 0) continue;
        for (int m = 0; m < 4; ++m) {
            if (!quarters[m] || winnerID(quarters[m]) != playerIDs[l]) continue;
            show(m_pLine[l], false);
            if (m != l / 2) std::swap(quarters[l / 2], quarters[m]);
            break;
        }
    }
    // The same step one round up. It needs the quarter-finals in their settled places, because the
    // index l picks both the line and the semi-final: the winner of quarter-final 3 belongs to
    // semi-final 1.
    for (int l = 0; l < 4; ++l) {
        uint32_t id = winnerID(quarters[l]);
        if (id == 0) continue;
        for (int m = 0; m < 2; ++m) {
            if (!semis[m] || winnerID(semis[m]) != id) continue;
            show(m_pLine2[l], false);
            if (m != l / 2) std::swap(semis[l / 2], semis[m]);
            break;
        }
    }
    uint32_t champion = winnerID(m_slots[6]);
    // While the final is missing or undecided, both of its lines stay visible.
    if (champion == 0) return;
    for (int m = 0; m < 2; ++m)
        if (semis[m] && winnerID(semis[m]) == champion) {
            // The index m is right only because the loop above has already put the semi-finals
            // into bracket order.
            show(m_pLine3[m], false);
            break;
        }
}

// Shows the time left. Past the end the screen asks for its group's state again, at most once per
// 5 s of server time while the end stays past, and shows zero.
void QZ_LayerOnesFight::timeTick(float) {
    QZ_OnesData* o = ones();
    // Zero means that no end time is known. Despite its name, the value is a moment on the
    // server's clock: with an end of 1000 and a clock of 990, 10 seconds remain.
    if (o->getLeftSeconds() == 0) {
        setText(m_pTimeCount, " ");
        return;
    }
    int64_t now = serverTime();
    int64_t remaining = o->getLeftSeconds() - now;
    if (remaining < 0) {
        // INT64_MIN marks that nothing was asked yet. It is tested first because subtracting it
        // from the clock would overflow. After a request at 1003, one at 1007 is held back and one
        // at 1008 goes out.
        if (m_lastAsk == INT64_MIN || now - m_lastAsk >= kReaskSeconds) {
            m_lastAsk = now;
            // Ticking stops while the answer is pending; the state reply schedules it again.
            unschedule(schedule_selector(QZ_LayerOnesFight::timeTick));
            waitMask();
            o->cs_cross_info(m_type);
        }
        remaining = 0;
    }
    // Tested after the request above, so an expired stage is still asked about when not all
    // servers are ready.
    if (o->getIsAllServerOK() == 0) {
        setText(m_pTimeCount, " ");
        return;
    }
    setText(m_pTimeCount, timeText(remaining, "10000231"));
}

// --- replies

void QZ_LayerOnesFight::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("meg data %d\n", number);
    switch (number) {
        case kInfoReply: {
            uint8_t status = ones()->getStatus();
            // These stages belong to the sign-up screen, so this one is left as it is, with
            // neither its group nor its timer updated.
            if (status >= 1 && status <= kStatePreliminary) {
                if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kPvpGroup, kOnesScreen, false);
                break;
            }
            KingPrompts::clearAll();
            // Takes the group the reply describes, which completes a tab press begun in
            // askGroup(). It is set before dirty() so that the redraw uses the new group.
            m_type = ones()->getLastType();
            // Replaces the timer from init() or restarts one that timeTick() stopped; removing it
            // first keeps a single timer in both cases.
            unschedule(schedule_selector(QZ_LayerOnesFight::timeTick));
            schedule(schedule_selector(QZ_LayerOnesFight::timeTick), 1.0f);
            dirty();
            break;
        }
        case kHistoryReply: readHistory(buffer); break;
        case kPriceListReply: readPriceList(buffer); break;
        case kBetRecordReply: {
            SocketManager::getInstance()->unregisterResponseObject(kBetRecordReply, this);
            KingPrompts::clearAll();
            engine::Array* records = QZ_LayerEmperorGuess::readRecords(buffer);
            // No records ends in the same toast as a press without a bet.
            if (!records) {
                toastKey("10000232");
                break;
            }
            if (QZ_LayerEmperorGuess* guess = QZ_LayerEmperorGuess::create(records)) pushLayer(guess, true);
            break;
        }
        default: break;
    }
}

// 12904: u8 type, u16 n, n match records. The preliminaries (type 0) go under round headers. The
// open history screen of the same type shows the page; one of another type is replaced in its
// place (it keeps this screen as its logic parent).
void QZ_LayerOnesFight::readHistory(SerBuffer* buffer) {
    KingPrompts::clearAll();
    ReplyReader r(buffer);
    uint8_t type = r.get<uint8_t>();
    uint16_t n = r.get<uint16_t>();
    // An empty page changes nothing on screen: a history screen that is already open keeps its
    // rows.
    if (n == 0) {
        toastKey("10000234");
        return;
    }
    engine::Array* list = engine::Array::create();
    for (auto records = r.entries(n, QZ_OnesRec::kMinBytes); records.next();) {
        QZ_OnesRec* rec = QZ_OnesRec::create(r);
        // A record that could not be read in full is dropped and ends the loop, while the ones
        // before it are still shown.
        if (r.failed()) break;
        rec->setIsNew(false);
        if (type == 0) QZ_OnesRec::addDescribe(list, rec);
        else list->addObject(rec);
    }
    // The page position is not part of this packet; it comes from the shared contest data.
    uint16_t pos = ones()->getLastPos();
    if (m_report && m_report->gettype() == type) {
        m_report->setPos(pos);
        m_report->onResetData(list);
        return;
    }
    QZ_LayerOnesReport* report = QZ_LayerOnesReport::create(type);
    if (!report) return;
    report->setBracket(this);
    report->setPos(pos);
    report->onResetData(list);
    // An open screen of another type is swapped out, so history screens do not pile up when the
    // player changes between them.
    if (m_report) m_report->replaceLayer(report, false);
    else pushLayer(report, true);
    // Set only after the replacement, because a closing history screen clears this pointer and
    // could otherwise wipe out the new one.
    m_report = report;
}

// 12933: u16 n, n support records, u32 role id of the player this player supports (0 none).
void QZ_LayerOnesFight::readPriceList(SerBuffer* buffer) {
    KingPrompts::clearAll();
    ReplyReader r(buffer);
    uint16_t n = r.get<uint16_t>();
    engine::Array* list = engine::Array::create();
    for (auto records = r.entries(n, QZ_OnesSupport::kMinBytes); records.next();) {
        QZ_OnesSupport* s = QZ_OnesSupport::create(r);
        if (r.failed()) break;
        list->addObject(s);
    }
    // This id follows the records, so it can be read only after the loop has consumed them.
    uint32_t supported = r.get<uint32_t>();
    // Each reply opens a new popup and no pointer to it is kept, unlike the history screen, which
    // is reused.
    QZ_LayerOnesSupport* popup = QZ_LayerOnesSupport::create();
    if (!popup) return;
    pushLayer(popup, true);
    popup->onResetData(supported, list);
}
