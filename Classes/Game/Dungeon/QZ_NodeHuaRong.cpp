/*
 * Draws one floor of the climb from the shared climb record and turns clicks into requests. A
 * click puts up a waiting message and sends; the answer reaches onServerMsgRecv, which mostly
 * marks the screen dirty, and onResetWnd then redraws everything from the record. The ranking
 * board, the buff popup and the one-key dialog each block the doors while open, through blocked().
 * The end-of-run boxes are part of the redraw and depend on the lost, stop and can-fail flags left
 * by the replies.
 */
#include "Game/Dungeon/QZ_NodeHuaRong.h"

#include <cstring>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SendRequest.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace EventIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_huarong_chapter.ccbi";
constexpr const char* kBuffLayout = "ccbfiles/gui_huarong_addbuff.ccbi";
constexpr int kZFloorReward = 4;
const QZ_HuaRongRankBoard::Texts kBoardTexts = {"30000626", 600.0f, "30000627", "30000627", 600.0f, "10000835"};

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
QZ_EventManager* events() { return QZ_EventManager::getInstence(); }
// Labels a layout does not supply stay null and are skipped.
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
}  // namespace

QZ_NodeHuaRong::QZ_NodeHuaRong() : m_board(kBoardTexts) {}

QZ_NodeHuaRong* QZ_NodeHuaRong::create() {
    auto* screen = new QZ_NodeHuaRong();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_NodeHuaRong::~QZ_NodeHuaRong() {
    // Unlistening comes first so that no reply is delivered to a screen whose members are already
    // released. The back button does the same, but the screen can also be destroyed without it.
    CampaignWire::unlistenAll(this);
    engine::safeRelease(m_climb);
    // Still set only if the screen goes while the buff popup is open; closeBuffPopup releases it
    // otherwise.
    engine::safeRelease(m_buff);
    QZ_RELEASE_MEMBER_ARRAY(m_pMorale);
    QZ_RELEASE_MEMBER_ARRAY(m_pItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelBuffCost);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pCurDungeonNum, m_pBuffAttack, m_pBuffLife, m_pMoroll,
                                                                 m_pJumpFight, m_pCheckBox})
        engine::safeRelease(n);
}

bool QZ_NodeHuaRong::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    engine::assignRetained(m_climb, events()->getClimb());
    // The layout's own colour has to be saved before onResetWnd, because colourOneKey may already
    // paint the box grey there and would later have nothing to restore.
    if (m_pCheckBox) m_checkColour = m_pCheckBox->getColor();
    onResetWnd();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    bool levelled = role->getLevel() >= kQuickLevel;
    // Level 25 is enough to show the button; a player without a month card still sees it and is
    // offered the card on clicking.
    if (m_pJumpFight) m_pJumpFight->setVisible(levelled);
    // Fixed for the life of the screen: a card bought while it is open does not enable the quick
    // fight, whereas isMonthCard() asks the role anew at each call.
    m_quickAllowed = levelled && role->getRoleIsMonthCard();
    // Each number here has its case in onServerMsgRecv. One added without a case would do no more
    // than clear the messages.
    static const uint16_t kHeard[] = {kClimbOn, kClimbLastRankReply, kClimbCurRankReply, kClimbBuyReply,
                                      kClimbFightReply, kClimbStopped, kClimbStopPush2, kClimbOneKeyInfoReply};
    for (uint16_t n : kHeard) CampaignWire::listen(this, n, callfuncND_selector(QZ_NodeHuaRong::onServerMsgRecv));
    return true;
}

bool QZ_NodeHuaRong::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The board gets the first look at names meant for this screen; whatever it declines falls
    // through to the bindings below.
    if (target == this && m_board.bind(memberName, node)) return true;
    QZ_BIND_MEMBER_ARRAY("m_pMorale%d", engine::LabelTTF*, m_pMorale, 0);
    QZ_BIND_MEMBER_ARRAY("m_pItem%d", engine::LabelTTF*, m_pItem, 0);
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pNode, 0);
    QZ_BIND_MEMBER("m_pCurDungeonNum", engine::LabelTTF*, m_pCurDungeonNum);
    QZ_BIND_MEMBER("m_pBuffAttack", engine::LabelTTF*, m_pBuffAttack);
    QZ_BIND_MEMBER("m_pBuffLife", engine::LabelTTF*, m_pBuffLife);
    QZ_BIND_MEMBER("m_pMoroll", engine::LabelTTF*, m_pMoroll);
    QZ_BIND_MEMBER("m_pJumpFight", engine::Node*, m_pJumpFight);
    QZ_BIND_MEMBER("m_pCheckBox", engine::Node*, m_pCheckBox);
    // These labels live in the buff popup's layout, not the main one, so they are bound when the
    // popup is read and released when it closes. Their names count from 1, the other arrays from
    // 0.
    QZ_BIND_MEMBER_ARRAY("m_pLabelBuffCost%d", engine::LabelTTF*, m_pLabelBuffCost, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeHuaRong::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onBackClick", QZ_NodeHuaRong::onBackClick);
    QZ_BIND_MENU("onRankListClick", QZ_NodeHuaRong::onRankListClick);
    QZ_BIND_MENU("onJumpFightClick", QZ_NodeHuaRong::onJumpFightClick);
    QZ_BIND_MENU("onOneClick", QZ_NodeHuaRong::onOneClick);
    QZ_BIND_MENU("onTwoClick", QZ_NodeHuaRong::onTwoClick);
    QZ_BIND_MENU("onThreeClick", QZ_NodeHuaRong::onThreeClick);
    QZ_BIND_MENU("onBuffClick", QZ_NodeHuaRong::onBuffClick);
    QZ_BIND_MENU("onBufferOneClick", QZ_NodeHuaRong::onBufferOneClick);
    QZ_BIND_MENU("onBufferTwoClick", QZ_NodeHuaRong::onBufferTwoClick);
    QZ_BIND_MENU("onBufferThreeClick", QZ_NodeHuaRong::onBufferThreeClick);
    QZ_BIND_MENU("onBufferFourClick", QZ_NodeHuaRong::onBufferFourClick);
    QZ_BIND_MENU("onBufferFiveClick", QZ_NodeHuaRong::onBufferFiveClick);
    QZ_BIND_MENU("onBufferSixClick", QZ_NodeHuaRong::onBufferSixClick);
    QZ_BIND_MENU("onBufferCloseClick", QZ_NodeHuaRong::onBufferCloseClick);
    QZ_HUARONG_BOARD_BIND(QZ_NodeHuaRong);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeHuaRong::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeHuaRong::onResetWnd() {
    if (!m_climb) return;
    // The flag is set by the first one-key reply, so every redraw before that reply sends the
    // request again.
    if (!m_oneKeyLoaded) cs_hron_onekey_info();
    colourOneKey();
    // Any redraw ends the hold a quick result puts on kClimbOn, which then marks the screen dirty
    // again.
    m_quickShown = false;
    setText(m_pCurDungeonNum, QZ_Format::fill("%d", m_climb->getCurDungeonNum()));
    setText(m_pMoroll, QZ_Format::fill("%u", m_climb->getMorale()));
    setText(m_pBuffAttack, QZ_Format::fill("+%d%%", m_climb->getAttackAdd()));
    setText(m_pBuffLife, QZ_Format::fill("+%d%%", m_climb->getHpAdd()));
    const uint16_t doors[kDoors] = {m_climb->getDungeonID1(), m_climb->getDungeonID2(), m_climb->getDungeonID3()};
    for (int i = 0; i < kDoors; ++i) showDoor(i, doors[i]);
    showEndBoxes();
    if (m_climb->getIsHaveSyccReward()) QZ_LayerHuarongReward::showOnce(kZFloorReward);
}

// A door without a row keeps what it showed; so do an unknown item or general.
void QZ_NodeHuaRong::showDoor(int index, uint16_t dungeonID) {
    QZ_DungeonData* row = m_climb->getDungeonByID(dungeonID);
    if (!row) return;
    setText(m_pMorale[index], index < 2 ? QZ_Format::fill("士气+%d", row->getAddMorale())
                                        : QZ_Format::fillKey("10000815", row->getAddMorale()));
    uint16_t item = row->getDropItem1();
    // The template is looked up first, so an unknown item changes neither the text nor the colour.
    if (m_pItem[index] && ItemManager::getInstance()->getItemTempleteByID(item)) {
        m_pItem[index]->setString(ItemManager::getInstance()->getItemNameByTid(item));
        CampaignText::colourByQuality(m_pItem[index], CampaignText::itemQualityKey(item));
    }
    uint16_t icon = row->getDungeon_icon();
    if (m_pNode[index] && QZ_GerManager::getInstance()->getGerTempleteByID(icon)) {
        // Redraws repeat, so the old card must go or cards would pile up on the door. The clearing
        // waits for a known general, which is what keeps the previous card for an unknown one.
        m_pNode[index]->removeAllChildren();
        if (QZ_NodeGer* card = QZ_NodeGer::create(icon, 0, 0)) m_pNode[index]->addChild(card);
    }
}

// After a lost fight, unless the quick result holds it back; the stop box follows the loss box.
void QZ_NodeHuaRong::showEndBoxes() {
    // m_lost lasts until the next accepted fight, so each redraw in between shows the box again
    // unless the can-fail flag is set.
    if (!m_lost || m_canFail) return;
    // The current floor was not passed: a loss on floor 8 counts as 7 climbed. The cast makes the
    // subtraction signed.
    int climbed = static_cast<int>(m_climb->getCurDungeonNum()) - 1;
    int16_t best = m_climb->getBestScore();
    int16_t rank = m_climb->getRank();
    uint8_t left = m_climb->getChallengeTimes();
    // A best score below 1 selects a text without the rank. With 7 climbed, best 12, rank 30 and 2
    // tries left, the first text gets all four numbers; with best 0 the other gets 7, 0 and 2.
    std::string body = best >= 1 ? QZ_Format::fillKey("30000616", climbed, best, rank, left)
                                 : QZ_Format::fillKey("30000744", climbed, best, left);
    messages()->showMessage(text("30000617"), body.c_str(), text("30000618"), this,
                            menu_selector(QZ_NodeHuaRong::onBackClick));
    // Reached only after the loss box has been requested, so a stop without a loss shows neither
    // box. Both boxes confirm into onBackClick.
    if (!m_stop) return;
    body = best >= 1 ? QZ_Format::fillKey("30000619", climbed, best, rank)
                     : QZ_Format::fillKey("30000745", climbed, best);
    messages()->showMessage(text("30000617"), body.c_str(), text("30000618"), this,
                            menu_selector(QZ_NodeHuaRong::onBackClick));
}

void QZ_NodeHuaRong::cs_hron_fight(uint8_t door) { events()->cs_hron_fight(door); }
void QZ_NodeHuaRong::cs_hron_buy(uint8_t kind) { events()->cs_hron_buy(kind); }
void QZ_NodeHuaRong::cs_hron_onekey_info() {
    // An empty message stands during the request; the reply handler removes it before it shows a
    // result.
    messages()->showMessage("", 5.0f);
    sendEmptyRequest(kClimbOneKeyInfo, kClimbOneKeyInfoReply);
}
// Sets flags only. The grey box and the hidden button appear when colourOneKey next runs, at a
// redraw or a one-key reply.
void QZ_NodeHuaRong::usedOneKey() {
    m_oneKeyUsed = true;
    m_oneKeyExhausted = true;
}
// Lifts the block set when the one-key dialog opened. Until this is called, blocked() stays true
// and doors, ranking and buffs ignore clicks.
void QZ_NodeHuaRong::changeLayerStatu() { m_busy = false; }
bool QZ_NodeHuaRong::isMonthCard() const { return QZ_RoleData::getInstance()->getRoleIsMonthCard(); }

void QZ_NodeHuaRong::goBuyMonthCard() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(6, 67, false);
}

void QZ_NodeHuaRong::chooseDoor(uint8_t door) {
    if (blocked() || !m_climb) return;
    messages()->showMessage(text("30000625"), 600.0f);
    const uint16_t doors[kDoors] = {m_climb->getDungeonID1(), m_climb->getDungeonID2(), m_climb->getDungeonID3()};
    // Doors count from 1 and the array from 0, so door 3 reads doors[2]; callers must stay within
    // 1 to 3. The id is kept because the fight reply finds the boss positions and the morale gain
    // by it.
    m_chosen = doors[door - 1];
    cs_hron_fight(door);
}
void QZ_NodeHuaRong::onOneClick(engine::Ref*) { chooseDoor(1); }
void QZ_NodeHuaRong::onTwoClick(engine::Ref*) { chooseDoor(2); }
void QZ_NodeHuaRong::onThreeClick(engine::Ref*) { chooseDoor(3); }

// A second click closes the popup. The costs follow the rebirth's morale factor once reborn.
void QZ_NodeHuaRong::onBuffClick(engine::Ref*) {
    // blocked() cannot be used here: it is true while the popup is open and would swallow the
    // second click that closes it.
    if (m_board.isOpen() || m_busy) return;
    if (m_buff) {
        closeBuffPopup();
        return;
    }
    // Reading the popup's layout with this screen as owner also fills the cost labels used below.
    m_buff = QZ_LayoutFile::readInto(this, kBuffLayout, this);
    if (!m_buff) return;
    // Paired with the release in closeBuffPopup or the destructor.
    m_buff->retain();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    RebornUpTemplete* reborn = role->getRebornNum() != 0 ? role->getRebornUpTemByNum() : nullptr;
    // Without a rebirth the labels keep the costs written in the layout.
    if (!reborn) return;
    // Scaled as a percentage and cut to a whole number: with a factor of 150 the costs are 15, 30
    // and 45, and with 125 the base of 10 gives 12.5, shown as 12. This is display only; a
    // purchase sends just the buff's number.
    static const int kBases[kBuffs] = {10, 20, 30, 10, 20, 30};
    for (int i = 0; i < kBuffs; ++i)
        setText(m_pLabelBuffCost[i], QZ_Format::fill("%d", static_cast<int>(kBases[i] * (reborn->getMoraleUp() / 100.0))));
}

void QZ_NodeHuaRong::closeBuffPopup() {
    // The buy reply calls this without knowing whether the popup is still open.
    if (!m_buff) return;
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelBuffCost);
    m_buff->removeFromParentAndCleanup(true);
    // onBuffClick and blocked() take a null m_buff to mean closed, so the pointer must end up null
    // here.
    engine::safeRelease(m_buff);
}

void QZ_NodeHuaRong::onBufferCloseClick(engine::Ref*) { closeBuffPopup(); }

namespace {
// There is no blocked() test because the open popup itself makes it true. The popup stays up after
// a purchase, so several buffs can be bought in a row.
void buy(QZ_NodeHuaRong* screen, uint8_t kind) {
    messages()->showMessage(text("30000628"), 600.0f);
    screen->cs_hron_buy(kind);
}
}  // namespace
void QZ_NodeHuaRong::onBufferOneClick(engine::Ref*) { buy(this, 1); }
void QZ_NodeHuaRong::onBufferTwoClick(engine::Ref*) { buy(this, 2); }
void QZ_NodeHuaRong::onBufferThreeClick(engine::Ref*) { buy(this, 3); }
void QZ_NodeHuaRong::onBufferFourClick(engine::Ref*) { buy(this, 4); }
void QZ_NodeHuaRong::onBufferFiveClick(engine::Ref*) { buy(this, 5); }
void QZ_NodeHuaRong::onBufferSixClick(engine::Ref*) { buy(this, 6); }

void QZ_NodeHuaRong::onJumpFightClick(engine::Ref*) {
    if (blocked()) return;
    // The card is checked before the flags, so a player without one always gets the offer to buy.
    if (!isMonthCard()) {
        messages()->showMessage("", text("60000017"), text("60000010"), text("60000011"), this,
                                menu_selector(QZ_NodeHuaRong::goBuyMonthCardClick), nullptr);
        return;
    }
    // Used and refused are answered locally. The exhausted flag is not looked at: the request goes
    // out again and the reply's result picks the message or opens the dialog.
    if (m_oneKeyUsed) messages()->showMessage(text("30000632"));
    else if (m_oneKeyRefused) messages()->showMessage(text("30000631"));
    else cs_hron_onekey_info();
}

void QZ_NodeHuaRong::onBackClick(engine::Ref*) {
    if (m_board.isOpen()) return;
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(this);
    // Replies arriving from here on no longer reach this screen. Without a hub nothing else
    // happens, and the screen no longer hears any reply.
    CampaignWire::unlistenAll(this);
    if (hub) hub->onResetWnd();
}

void QZ_NodeHuaRong::onRankListClick(engine::Ref*) {
    if (blocked() || !m_climb) return;
    messages()->showMessage(text("30000626"), 600.0f);
    // The board opens only when the answer arrives, in onServerMsgRecv.
    events()->cs_hron_cur_rank_list(m_climb->getStar());
}

QZ_HUARONG_BOARD_DEFINE(QZ_NodeHuaRong)
