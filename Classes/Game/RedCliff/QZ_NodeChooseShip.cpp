/*
 * Offers the ship types for battle and switches the wind blow, reading its state from the red
 * cliff, guild and role singletons. `init` subscribes to five replies, reads the frame, puts the
 * rows into a scroll view inside it and draws. A tapped ship is sent to the server and remembered
 * in `m_pendingShip`; the change-ship reply passes it to the guild data and closes the window,
 * while the other four replies refresh just the wind controls. The member arrays share one index
 * with the templates, so entry i of each belongs to template i.
 */
#include "Game/RedCliff/QZ_NodeChooseShip.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ScrollViewEX.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/ShipInfo.h"
#include "Game/Guild/ShipTemplete.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/actions/CallFunc.h"

using GuildScreenKit::show;

namespace {
QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
void enable(engine::ControlButton* button, bool on) {
    if (button) button->setEnabled(on);
}
}  // namespace

QZ_NodeChooseShip* QZ_NodeChooseShip::create() {
    auto* chooser = new QZ_NodeChooseShip();
    return engine::autoreleasedIfInit(chooser, chooser->init());
}

QZ_NodeChooseShip::~QZ_NodeChooseShip() {
    // One call drops all five subscriptions; it is skipped when the socket singletons are already
    // gone at shutdown.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // `m_scroll` is not released here: it is a child of `m_pScrolledCommand`, which owns it, and
    // this class takes no reference of its own.
    for (engine::Node** n : {&m_pScrolledCommand, &m_cellSize, &m_windOpen, &m_windClose}) engine::safeRelease(*n);
    engine::safeRelease(m_windBtn);
    QZ_RELEASE_MEMBER_ARRAY(m_pShipSpeed);
    QZ_RELEASE_MEMBER_ARRAY(m_pShipHealth);
    QZ_RELEASE_MEMBER_ARRAY(m_pShipAttack);
    QZ_RELEASE_MEMBER_ARRAY(m_pButton);
    QZ_RELEASE_MEMBER_ARRAY(m_pUnlocked);
    QZ_RELEASE_MEMBER_ARRAY(m_pLocked);
    QZ_RELEASE_MEMBER_ARRAY(m_pActive);
}

bool QZ_NodeChooseShip::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The five replies share one handler, which tells them apart by number.
    for (uint16_t n : {RedCliff::kChangeShipReply, RedCliff::kBlowReply, RedCliff::kCancelBlowReply, RedCliff::kBigWindPush,
                       RedCliff::kMainInfoReply})
        SocketManager::getInstance()->registerResponseObject(n, callfuncND_selector(QZ_NodeChooseShip::onServerMsgRecv), this);
    QZ_LayoutFile::readInto(this, kFrameLayout, this);
    // The holder comes from the frame layout, so the frame has to be read first. Without a holder
    // the row layout is not read and the row members stay null.
    if (m_pScrolledCommand) {
        m_scroll = ScrollViewEX::create(m_pScrolledCommand->getContentSize(), nullptr);
        m_scroll->setDirection(engine::ScrollViewDirection::Horizontal);
        // Swallowing is off here and on the row buttons, so a touch that starts on a button can
        // also reach the scroll view and drag the list.
        m_scroll->setSwaller(false);
        m_pScrolledCommand->addChild(m_scroll);
        // The nodes go under the scroll view, but the owner passed is `this`, so the row labels
        // and buttons are bound to the chooser's own arrays.
        if (engine::Node* rows = QZ_LayoutFile::readInto(m_scroll, kRowLayout, this)) {
            // The rows are resized first because the next line copies their size as the scrollable
            // area.
            if (m_cellSize) rows->setContentSize(m_cellSize->getContentSize());
            m_scroll->setContentSize(rows->getContentSize());
        }
    }
    onResetWnd();
    return true;
}

bool QZ_NodeChooseShip::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScrolledCommand", engine::Node*, m_pScrolledCommand);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_windOpen", engine::Node*, m_windOpen);
    QZ_BIND_MEMBER("m_windClose", engine::Node*, m_windClose);
    QZ_BIND_MEMBER("m_windBtn", engine::MenuItem*, m_windBtn);
    QZ_BIND_MEMBER_ARRAY("m_pShipSpeed%d", engine::LabelTTF*, m_pShipSpeed, 0);
    QZ_BIND_MEMBER_ARRAY("m_pShipHealth%d", engine::LabelTTF*, m_pShipHealth, 0);
    QZ_BIND_MEMBER_ARRAY("m_pShipAttack%d", engine::LabelTTF*, m_pShipAttack, 0);
    // Written out instead of using the array macro because each button also needs its swallowing
    // turned off, which takes a successfully bound pointer. A failed bind is logged and still
    // returns true, since the name was recognised.
    if (target == this) {
        int i = QZ_LayoutBinding::numberedIndex(memberName, "m_pButton%d", 0, kRows);
        if (i >= 0) {
            if (!QZ_LayoutBinding::bindMember(m_pButton[i], node))
                QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
            else
                m_pButton[i]->setSwallowsTouches(false);
            return true;
        }
    }
    QZ_BIND_MEMBER_ARRAY("m_pUnlocked%d", engine::LabelTTF*, m_pUnlocked, 0);
    QZ_BIND_MEMBER_ARRAY("m_pLocked%d", engine::LabelTTF*, m_pLocked, 0);
    QZ_BIND_MEMBER_ARRAY("m_pActive%d", engine::Node*, m_pActive, 0);
    return false;
}

engine::SEL_MenuHandler QZ_NodeChooseShip::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onWindClick", QZ_NodeChooseShip::onWindClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeChooseShip::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    if (target != this) return nullptr;
    // Selector names count from 1 and rows from 0: "onGoBattleClick1" leads to row 0 and
    // "onGoBattleClick7" to row 6.
    if (selectorName == "onGoBattleClick1") return control_selector(QZ_NodeChooseShip::onGoBattleClick1);
    if (selectorName == "onGoBattleClick2") return control_selector(QZ_NodeChooseShip::onGoBattleClick2);
    if (selectorName == "onGoBattleClick3") return control_selector(QZ_NodeChooseShip::onGoBattleClick3);
    if (selectorName == "onGoBattleClick4") return control_selector(QZ_NodeChooseShip::onGoBattleClick4);
    if (selectorName == "onGoBattleClick5") return control_selector(QZ_NodeChooseShip::onGoBattleClick5);
    if (selectorName == "onGoBattleClick6") return control_selector(QZ_NodeChooseShip::onGoBattleClick6);
    if (selectorName == "onGoBattleClick7") return control_selector(QZ_NodeChooseShip::onGoBattleClick7);
    return nullptr;
}

// Rows from the guild's templates: speed and buffs; locked by the guild's ship state (every row
// but the first without a guild; no state for a type reads locked); the own ship's type active.
void QZ_NodeChooseShip::onResetWnd() {
    // The loop below only turns marks on, so all of them are cleared first; otherwise the mark of
    // the former ship would stay after a change.
    for (engine::Node* n : m_pActive) show(n, false);
    updateBlowState();
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    bool inGuild = QZ_RoleData::getInstance()->getClan() > 0;
    ServerShipInfo* own = cliff()->getOwnShip();
    engine::log("当前选用的船只%u", static_cast<unsigned>(guild->getCurrentChooseShip()));
    for (int i = 0; i < kRows; ++i) {
        ShipTemplete* t = RedCliffKit::templateAt(i);
        // The first missing template ends the loop. With five templates, rows 5 and 6 keep the
        // texts and button state they already had.
        if (!t) break;
        setText(m_pShipSpeed[i], engine::formatString("%d", t->getShipSpeed()));
        setText(m_pShipHealth[i], t->getHpBuff());
        setText(m_pShipAttack[i], t->getAtkBuff());
        bool unlocked;
        if (inGuild) {
            // Looked up by ship type, not by row number, as the two need not match.
            ShipInfo* state = guild->getShipCurrentInfoById(t->getShipType());
            unlocked = state && !state->getIsLock();
            engine::log("船只ID%d", t->getShipType());
            engine::log("%d", state ? static_cast<int>(state->getIsLock()) : 1);
        } else {
            // Without a guild row 0 alone is usable and counts as the ship in use, which is why
            // tapping it sends no request in `onGoBattleClick`.
            unlocked = i == 0;
            if (i == 0) show(m_pActive[0], true);
        }
        enable(m_pButton[i], unlocked);
        show(m_pUnlocked[i], unlocked);
        show(m_pLocked[i], !unlocked);
        // There may be no own ship; in a guild, no row is then marked.
        if (own && own->getShipTypeId() == t->getShipType()) show(m_pActive[i], true);
    }
}

void QZ_NodeChooseShip::updateBlowState() {
    QZ_DataRedCliff* d = cliff();
    // Any wind state but 1 hides the button and both markers, and also disables the button.
    if (d->getWindState() != 1) {
        show(m_windBtn, false);
        if (m_windBtn) m_windBtn->setEnabled(false);
        show(m_windOpen, false);
        show(m_windClose, false);
        return;
    }
    show(m_windBtn, true);
    if (m_windBtn) m_windBtn->setEnabled(true);
    // 0 shows the open marker and 1 the close marker; another value leaves both as they were.
    if (d->getBlowState() == 0) {
        show(m_windOpen, true);
        show(m_windClose, false);
    } else if (d->getBlowState() == 1) {
        show(m_windOpen, false);
        show(m_windClose, true);
    }
}

void QZ_NodeChooseShip::onWindClick(engine::Ref*) {
    QZ_DataRedCliff* d = cliff();
    // The button is disabled in this state, so the message covers a tap that comes after the wind
    // data changed but before `updateBlowState` ran again.
    if (d->getWindState() == 0) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("90000107").c_str());
        return;
    }
    // The same button starts or cancels the blow depending on the current state. The markers are
    // not switched here; that waits for a reply to call `updateBlowState`.
    if (d->getBlowState() == 0) d->cs_familyShip_blow();
    else if (d->getBlowState() == 1) d->cs_familyShip_CancelBlow();
}

// A row without a template does nothing; row 0 without a guild closes the chooser.
void QZ_NodeChooseShip::onGoBattleClick(int row) {
    ShipTemplete* t = RedCliffKit::templateAt(row);
    if (!t) return;
    if (row == 0 && QZ_RoleData::getInstance()->getClan() <= 0) {
        // Run as an action so that the window closes on a later action step, not inside the
        // callback of the button being tapped.
        runAction(engine::CallFunc::create(this, callfunc_selector(QZ_NodeChooseShip::popLayer1)));
        return;
    }
    // Stored before sending, because the reply handler takes the type from here. A second tap
    // before the reply overwrites it, so the last ship tapped is the one recorded.
    m_pendingShip = static_cast<uint16_t>(t->getShipType());
    cliff()->cs_familyShip_changeShip(m_pendingShip);
}

void QZ_NodeChooseShip::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // Wind and main-info replies keep the chooser open and leave the ship rows as drawn.
    if (number != RedCliff::kChangeShipReply) {
        updateBlowState();
        return;
    }
    // 0 means nothing is pending: the guild's choice is then left alone, though the chooser still
    // closes. Resetting to 0 keeps a later reply from recording the same ship again.
    if (m_pendingShip) {
        QZ_GuildDataManager::getInstance()->setCurrentChooseShip(m_pendingShip);
        m_pendingShip = 0;
    }
    popLayer(false);
}
