/*
 * Runs the rob screen: one container shows either the compose page or the mail list, and a
 * one-second timer keeps the recovery time current. A tap on a treasure unit ends in a compose
 * request, a target search, a raid series or a dialog about chances, depending on completeness,
 * remaining chances, VIP level and the stored rob kind. Answers return through onServerMsgRecv;
 * those for targets and raids are listened for from the tap to the answer, the others for the
 * screen's whole life. The last unit tapped stays retained, so a later reply can redraw it even if
 * its page has been replaced.
 */
#include "Game/Arena/QZ_TreasureRobTable.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SerBuffer.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_LayerComposeShow.h"
#include "Game/Arena/QZ_LayerOneKeyRob.h"
#include "Game/Arena/QZ_NodeTreasureUint.h"
#include "Game/Arena/QZ_TreasureRobEnemyPanel.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Arena/TreasureIds.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailList.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrame.h"

using namespace TreasureIds;
using ArenaText::setText;

namespace {
// The screen constructed last, or null once that one is destroyed; not retained.
QZ_TreasureRobTable* g_current = nullptr;
constexpr uint8_t kRewardItem = 1;

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
}  // namespace

QZ_TreasureRobTable* QZ_TreasureRobTable::create() {
    auto* screen = new QZ_TreasureRobTable();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_TreasureRobTable* QZ_TreasureRobTable::getCurrentInstance() { return g_current; }

QZ_TreasureRobTable::QZ_TreasureRobTable() {
    // The replies to a target search and a raid series are left out: onControlButtonClicked
    // registers them just before asking, and their handlers drop them again.
    for (uint16_t n : {kRoleBuyReply, kPlunderTimesPush, kFightReply, kCollectReply}) listen(n);
    g_current = this;
}

// Unregisters a pending 10921 or 10924 too.
QZ_TreasureRobTable::~QZ_TreasureRobTable() {
    QZ_Replies::unregisterAll(this);
    // A newer screen may already have put itself here, and its entry must survive the end of an
    // older one.
    if (g_current == this) g_current = nullptr;
    engine::safeRelease(m_selected);
    for (auto& tab : m_frames)
        for (engine::SpriteFrame*& frame : tab) engine::safeRelease(frame);
    engine::LabelTTF** labels[] = {&m_pMailNum, &m_pRestCount, &m_pTimes, &m_pRecovery, &m_pShowOneKey, &m_pShowRob};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::safeRelease(m_pRobMail);
    engine::safeRelease(m_pTreasureRob);
    engine::safeRelease(m_pContainer);
    engine::safeRelease(m_pNodeMailNum);
    engine::safeRelease(m_pItemChange);
}

void QZ_TreasureRobTable::listen(uint16_t number) {
    SocketManager::getInstance()->registerResponseObject(
        number, callfuncND_selector(QZ_TreasureRobTable::onServerMsgRecv), this);
}

void QZ_TreasureRobTable::forget(uint16_t number) {
    // Both checks come first so that unregistering during shutdown does not reach for a socket
    // object that is gone.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(number, this);
}

// The tab starts at the mail tab so that selecting the rob tab builds the page.
bool QZ_TreasureRobTable::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kRobScreenLayout, this);
    engine::MenuItemImage* tabs[2] = {m_pRobMail, m_pTreasureRob};
    for (int i = 0; i < 2; ++i) {
        if (!tabs[i]) continue;
        tabs[i]->setZoomOnTouchDown(false);
        engine::Node* images[2] = {tabs[i]->getNormalImage(), tabs[i]->getSelectedImage()};
        for (int k = 0; k < 2; ++k) {
            // Both frames are taken before the first onResetWnd, which replaces the normal image;
            // read later, the normal slot could already hold the selected frame.
            m_frames[i][k] = images[k] ? images[k]->displayFrame() : nullptr;
            engine::safeRetain(m_frames[i][k]);
        }
    }
    OnClickRob(nullptr);
    dirty();
    // Fills the recovery label at once; the schedule alone would first do so a second later.
    timeTick(0);
    schedule(schedule_selector(QZ_TreasureRobTable::timeTick), 1.0f);
    if (m_pShowOneKey) m_pShowOneKey->setVisible(true);
    if (m_pShowRob) m_pShowRob->setVisible(false);
    return true;
}

bool QZ_TreasureRobTable::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("MailNum", engine::LabelTTF*, m_pMailNum);
    QZ_BIND_MEMBER("RobMail", engine::MenuItemImage*, m_pRobMail);
    QZ_BIND_MEMBER("TreasureRob", engine::MenuItemImage*, m_pTreasureRob);
    QZ_BIND_MEMBER("rest_count", engine::LabelTTF*, m_pRestCount);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pNodeMailNum", engine::Node*, m_pNodeMailNum);
    QZ_BIND_MEMBER("treasurerobovertimes", engine::LabelTTF*, m_pTimes);
    QZ_BIND_MEMBER("m_pRecovery", engine::LabelTTF*, m_pRecovery);
    QZ_BIND_MEMBER("m_pShowOneKey", engine::LabelTTF*, m_pShowOneKey);
    QZ_BIND_MEMBER("m_pShowRob", engine::LabelTTF*, m_pShowRob);
    QZ_BIND_MEMBER("m_pItemChange", engine::MenuItem*, m_pItemChange);
    return false;
}

engine::SEL_MenuHandler QZ_TreasureRobTable::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("OnClickRob", QZ_TreasureRobTable::OnClickRob);
    QZ_BIND_MENU("OnClickMail", QZ_TreasureRobTable::OnClickMail);
    QZ_BIND_MENU("OnchangeClick", QZ_TreasureRobTable::OnchangeClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_TreasureRobTable::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_TreasureRobTable::onEnter() {
    QZ_LayerWindow::onEnter();
    // Runs each time the screen comes on stage, also on the return from a pushed fight scene, so
    // tabs and chances are drawn anew.
    onResetWnd();
}

// --- tabs

void QZ_TreasureRobTable::showContent(engine::Node* content) {
    if (!m_pContainer) return;
    // Held over the removal, which could otherwise destroy content that only this container owns.
    // Null content just empties the container.
    engine::RetainScope keep(content);
    m_pContainer->removeAllChildrenWithCleanup(true);
    if (content) m_pContainer->addChild(content);
}

void QZ_TreasureRobTable::OnClickRob(engine::Ref*) {
    if (m_tab != kRobTab) {
        m_tab = kRobTab;
        QZ_LayerComposeShow* page = QZ_LayerComposeShow::create();
        showContent(page);
        // Set after showContent, once the old content is gone. The pointer is not retained: the
        // page lives as a child of the container.
        m_page = page;
        if (m_pItemChange) m_pItemChange->setEnabled(true);
        dirty();
    }
    engine::log("OnClickRob");
}

void QZ_TreasureRobTable::OnClickMail(engine::Ref*) {
    // Sent on each tap, even with the tab already open, so a second tap asks for the list again.
    QZ_MailData::getInstance()->cs_hist_get_list(kMailTablePlunder);
    if (m_tab != kMailTab) {
        m_tab = kMailTab;
        QZ_MailList* list = QZ_MailList::create();
        if (list) list->setCurrentTable(kMailTablePlunder);
        // Cleared before showContent removes the page, because m_page does not keep it alive and
        // OnchangeClick would still use it.
        m_page = nullptr;
        showContent(list);
        if (m_pItemChange) m_pItemChange->setEnabled(false);
        if (m_pShowRob) m_pShowRob->setVisible(false);
        if (m_pShowOneKey) m_pShowOneKey->setVisible(true);
        dirty();
    }
    engine::log("OnClickMail");
}

void QZ_TreasureRobTable::OnchangeClick(engine::Ref*) {
    if (!m_page) return;
    if (!m_changeAllowed) {
        engine::log("不能再点击");
        return;
    }
    m_changeAllowed = false;
    m_page->runChangeAnimation();
    // With single rob stored, m_pShowOneKey is the visible label; with one-key rob it is
    // m_pShowRob. Any other value leaves both as they are.
    const int kind = engine::SettingsStore::getInstance()->getIntegerForKey(kPlundKindKey);
    if (kind == kSingleRob) {
        if (m_pShowRob) m_pShowRob->setVisible(false);
        if (m_pShowOneKey) m_pShowOneKey->setVisible(true);
    } else if (kind == kOneKeyRob) {
        if (m_pShowOneKey) m_pShowOneKey->setVisible(false);
        if (m_pShowRob) m_pShowRob->setVisible(true);
    }
    m_changeAllowed = true;
}

// --- the view

void QZ_TreasureRobTable::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    engine::MenuItemImage* tabs[2] = {m_pRobMail, m_pTreasureRob};
    for (int i = 0; i < 2; ++i) {
        // True for the open tab. On the rob tab i = 0 gives false == true, so mail is drawn
        // normal, and i = 1 gives true == true; on the mail tab the results swap.
        const bool selected = (i == 1) == (m_tab == kRobTab);
        if (tabs[i] && m_frames[i][selected ? 1 : 0]) tabs[i]->setNormalSpriteFrame(m_frames[i][selected ? 1 : 0]);
    }
    const int unread = QZ_MailData::getInstance()->queryMailUnRead(kMailTablePlunder);
    if (m_pNodeMailNum) m_pNodeMailNum->setVisible(unread >= 1);
    if (unread >= 1) setText(m_pMailNum, engine::formatString("%d", std::min(unread, kUnreadShown)));
    showChances();
    updateComposeItem();
}

void QZ_TreasureRobTable::showChances() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    setText(m_pTimes, engine::formatString("%d/%d", static_cast<int>(role->getPlunderTimes()),
                                           static_cast<int>(role->getPlunderTimesMax())));
}

void QZ_TreasureRobTable::timeTick(float) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int64_t seconds = 0;
    // With full chances nothing is recovering and the label shows zero.
    if (role->getPlunderTimes() < role->getPlunderTimesMax()) {
        // Both times are widened to signed 64 bits, so a moment already past gives a negative
        // number instead of wrapping.
        seconds = static_cast<int64_t>(role->getNextPlundercvTime()) -
                  static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
        // The next chance is due: the count is drawn again from the role data and the label stays
        // at zero until a later time is set.
        if (seconds < 0) {
            showChances();
            seconds = 0;
        }
    }
    // Minutes, then seconds: 125 seconds give 2 and 5.
    setText(m_pRecovery, QZ_Format::fillKey("30000354", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60)));
}

// Redraws the last unit tapped, then lets its page select it. A unit whose page was replaced is
// still alive but has no such ancestor, so only the redraw happens.
void QZ_TreasureRobTable::updateComposeItem() {
    if (!m_selected) return;
    m_selected->onResetWnd();
    if (auto* page = engine::findAncestor<QZ_LayerComposeShow>(m_selected)) return page->onSelect(m_selected);
}

// --- a unit's button

void QZ_TreasureRobTable::onControlButtonClicked(QZ_NodeTreasureUint* unit) {
    if (!unit) return;
    // Retain before release: on a second tap both are the same object, and releasing first could
    // destroy it.
    engine::safeRetain(unit);
    engine::safeRelease(m_selected);
    m_selected = unit;
    QZ_TreasureScrambleManager* treasure = QZ_TreasureScrambleManager::getInstance();
    // A complete unit goes straight to composing and needs no rob chance.
    if (unit->getIsCollectedComplate()) {
        treasure->cs_plunder_begin(static_cast<uint8_t>(unit->getComposeID()));
        return;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    const int kind = engine::SettingsStore::getInstance()->getIntegerForKey(kPlundKindKey);
    // One-key rob needs both the VIP level and the stored choice. A kind of 0 counts as single
    // rob, and a one-key choice below the required level is treated as single too.
    const bool oneKey = role->getVipLevel() >= role->getOneKeyRobVip() && kind != 0 && kind != kSingleRob;
    if (role->getPlunderTimes() > 0) {
        if (oneKey) {
            // Registered before sending, so the answer cannot arrive without a listener.
            listen(kRaidsReply);
            cs_plunder_raids(unit->getComposeID());
        } else {
            message()->showMessage("", kWaitSeconds);
            listen(kTargetsByComposeReply);
            cs_plunder_get_target_by_compose(unit->getComposeID(), false);
        }
        return;
    }
    offerChances();
}

void QZ_TreasureRobTable::offerChances() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    const int gold = role->getNeedGoldByTime(kBuyTimesPlunder);
    const int limit = role->getNowBuyLimit(kBuyTimesPlunder);
    const int bought = static_cast<int>(role->getPlunderBuyTimes());
    // With a limit of 5 and 4 bought, one is left and the dialog names purchase 5 of 5. With 5
    // bought, one of the two branches below applies.
    if (limit - bought >= 1) {
        std::string body = QZ_Format::fillKey("30000355", gold, static_cast<int>(role->getPlunderRecoveryTimes()),
                                              bought + 1, limit);
        // The buttons call into the role data, not this screen, which redraws its chances when
        // kRoleBuyReply comes.
        message()->showMessage(text("30000356"), body.c_str(), text("30000357"), text("30000358"), role,
                               menu_selector(QZ_RoleData::goBuyPlunderTimes), menu_selector(QZ_RoleData::goSecondTip));
    } else if (role->getVipLevel() > kNoPurchaseVipAbove) {
        message()->showMessage(text("30000362"));
    } else {
        message()->showMessage(text("30000360"), text("30000359"), text("30000361"), text("30000358"), role,
                               menu_selector(QZ_RoleData::goCharge), nullptr);
    }
}

void QZ_TreasureRobTable::cs_plunder_get_target_by_compose(uint16_t composeID, bool reuse) {
    message()->showMessage("", kWaitSeconds);
    // With reuse set the argument is ignored and the last id goes out again, whether a target
    // search or a raid stored it.
    if (!reuse) m_composeID = composeID;
    const uint16_t id = m_composeID;
    sendRequestWith(kTargetsByCompose, [id](SerBuffer* b) { b->WriteUINT16(id); }, kTargetsByComposeReply);
}

void QZ_TreasureRobTable::cs_plunder_raids(uint16_t composeID) {
    message()->showMessage("", kWaitSeconds);
    m_composeID = composeID;
    sendRequestWith(kRaids, [composeID](SerBuffer* b) { b->WriteUINT16(composeID); }, kRaidsReply);
}

// --- replies

void QZ_TreasureRobTable::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Handlers push layers and close messages, which could release the last reference to this
    // screen while it still runs.
    engine::RetainScope keep(this);
    switch (number) {
        case kRoleBuyReply:
        case kPlunderTimesPush: showChances(); break;
        case kFightReply: updateComposeItem(); break;
        case kTargetsByComposeReply: sc_plunder_get_target_by_compose(buffer); break;
        case kRaidsReply: sc_plunder_raids(buffer); break;
        case kCollectReply: {
            // u8 compose id, u8 result (1 taken).
            ReplyReader r(buffer);
            uint8_t composeID = 0, result = 0;
            r.u8(composeID);
            r.u8(result);
            // Messages are closed before the result is judged, so a refusal does not leave the
            // wait standing.
            message()->removeALLMessage();
            if (result != 1) break;
            updateComposeItem();
            const sComposeInformation* info =
                QZ_TreasureScrambleManager::getInstance()->queryComposeInformation(composeID);
            if (!info) break;
            if (QZ_LayerRewardOne* popup =
                    QZ_LayerRewardOne::create(kRewardItem, static_cast<uint16_t>(info->generateItemID), 1)) {
                popup->setShareType(kShareCollect);
                pushLayer(popup, true);
            }
            break;
        }
        default: break;
    }
}

// 10921 (the manager has stored the targets): u8 result; 1 the target list, 2 to 4 a toast.
void QZ_TreasureRobTable::sc_plunder_get_target_by_compose(SerBuffer* buffer) {
    // The listener goes first, so a 10921 reply that comes without a new tap on a unit opens no
    // second panel here.
    forget(kTargetsByComposeReply);
    message()->removeALLMessage();
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case 1:
            engine::log("test ,resh 1");
            if (QZ_TreasureRobEnemyPanel* panel = QZ_TreasureRobEnemyPanel::create(this)) {
                panel->onResetWnd();
                pushLayer(panel, true);
            }
            break;
        case 2: message()->showMessage(text("30000363")); break;
        case 3: message()->showMessage(text("30000364")); break;
        case 4: message()->showMessage(text("30000365")); break;
        default: break;
    }
}

// 10924: u8 result, then the raids (read by the results layer); 3 a toast.
void QZ_TreasureRobTable::sc_plunder_raids(SerBuffer* buffer) {
    forget(kRaidsReply);
    message()->removeALLMessage();
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1 || result == 2) {
        // The result byte is already consumed, so the layer reads on from the raids and gets the
        // code as a separate argument.
        if (QZ_LayerOneKeyRob* raids = QZ_LayerOneKeyRob::create(&r.buffer(), result)) {
            raids->setCallBack(this, callfunc_selector(QZ_TreasureRobTable::dirty));
            // Added to the running scene rather than under this screen, so kRaidsZOrder ranks it
            // among the scene's own children.
            if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
                scene->addChild(raids, kRaidsZOrder);
        }
    } else if (result == 3) {
        message()->showMessage(text("30000777"));
    }
}
