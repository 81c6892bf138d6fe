/*
 * Lets the player pick an hour, up to 23 hours past a base hour, and sends it to the server as a
 * timestamp. Opening the popup reads the layout and takes the base from the server clock; plus and
 * minus then move only an offset, from which both the shown hour and the sent time are derived, so
 * the two stay in step. Confirming checks the chosen time against the clock once more and sends
 * the request. The popup stays open under a wait mask until the reply closes it.
 */
#include "Game/Guild/QZ_LayerUnionBossSetTime.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

QZ_LayerUnionBossSetTime* QZ_LayerUnionBossSetTime::create() {
    auto* popup = new QZ_LayerUnionBossSetTime();
    return engine::autoreleasedIfInit(popup, popup->init());
}

// SocketManager is handed a pointer to this popup, so the destructor has to take the registration
// back.
QZ_LayerUnionBossSetTime::QZ_LayerUnionBossSetTime() {
    SocketManager::getInstance()->registerResponseObject(
        UnionBossMsg::kSetBossTimeReply, callfuncND_selector(QZ_LayerUnionBossSetTime::onServerMsgRecv), this);
}

QZ_LayerUnionBossSetTime::~QZ_LayerUnionBossSetTime() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pLabelTime);
}

bool QZ_LayerUnionBossSetTime::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, root);
    // Must follow the reading of the layout: it writes the hour into m_pLabelTime, which is set
    // only by the layout binding.
    resetBase();
    return true;
}

void QZ_LayerUnionBossSetTime::resetBase() {
    // One hour ahead, then cut back to the full hour, the base always lies at least one second
    // after now: 14:20:30 and 14:59:59 both give 15:00:00.
    int64_t next = GuildScreenKit::now() + 3600;
    time_t at = static_cast<time_t>(next);
    struct tm local {};
    localtime_r(&at, &local);
    m_baseHour = local.tm_hour;
    // The start of that local hour, so a zone off a whole hour (UTC+5:30) sends the hour shown.
    m_baseTime = next - (local.tm_min * 60 + local.tm_sec);
    m_offset = 0;
    m_shownHour = m_baseHour;
    RefreshLabel();
}

bool QZ_LayerUnionBossSetTime::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionBossSetTime::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionBossSetTime::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_CONTROL("onBtnConfirm", QZ_LayerUnionBossSetTime::onBtnConfirm);
    QZ_BIND_CONTROL("onBtnCancel", QZ_LayerUnionBossSetTime::onBtnCancel);
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerUnionBossSetTime::onCloseClick);
    QZ_BIND_CONTROL("onBtnMinus", QZ_LayerUnionBossSetTime::onBtnMinus);
    QZ_BIND_CONTROL("onBtnPlus", QZ_LayerUnionBossSetTime::onBtnPlus);
    return nullptr;
}

// "80000065" (the next day) when the shown hour wrapped below the base hour, else "80000066".
void QZ_LayerUnionBossSetTime::RefreshLabel() {
    // With base hour 22, offset 1 shows 23 and takes the second text; offset 3 shows 1, which is
    // below 22, and takes the first.
    const char* key = m_shownHour < m_baseHour && m_offset >= 1 ? "80000065" : "80000066";
    GuildScreenKit::setText(m_pLabelTime, QZ_Format::fillKey(key, m_shownHour));
}

void QZ_LayerUnionBossSetTime::Close() { popLayer(false); }

// Called from the refusal box: the base is taken anew from the current clock and the offset
// returns to 0, so the hour now shown can be confirmed.
void QZ_LayerUnionBossSetTime::ErrorCallBack(engine::Ref*) { resetBase(); }

void QZ_LayerUnionBossSetTime::onBtnPlus(engine::Ref*, unsigned int) {
    m_offset = (m_offset + 1) % 24;
    m_shownHour = (m_baseHour + m_offset) % 24;
    RefreshLabel();
}

void QZ_LayerUnionBossSetTime::onBtnMinus(engine::Ref*, unsigned int) {
    // Adding 23 steps back by one without a negative operand, for which % would give a negative
    // result: offset 0 becomes 23, offset 5 becomes 4.
    m_offset = (m_offset + 23) % 24;
    m_shownHour = (m_baseHour + m_offset) % 24;
    RefreshLabel();
}

// A time not after the server time is refused before any request ("80000067").
void QZ_LayerUnionBossSetTime::onBtnConfirm(engine::Ref*, unsigned int) {
    int64_t chosen = chosenTime();
    // Right after a reset even offset 0 passes; the refusal is reached when the popup has stood
    // open until the chosen hour began.
    if (chosen > GuildScreenKit::now()) {
        GuildPrompts::wait(15);
        QZ_UnionBossData::getInstance()->cs_familyBoss_set_boss_time(static_cast<uint32_t>(chosen));
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage("", GuildPrompts::text("80000067").c_str(),
                                                GuildPrompts::text("10000014").c_str(), this,
                                                menu_selector(QZ_LayerUnionBossSetTime::ErrorCallBack));
}

void QZ_LayerUnionBossSetTime::onBtnCancel(engine::Ref*, unsigned int) { Close(); }
void QZ_LayerUnionBossSetTime::onCloseClick(engine::Ref*, unsigned int) { Close(); }

// 14311: u8 result; 1 asks for the boss state again, 2 to 8 their texts, 9 a box "80000075";
// the popup closes in every case.
void QZ_LayerUnionBossSetTime::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    GuildPrompts::removeAll();
    ReplyReader r(buffer);
    uint8_t result = 0;
    r.u8(result);
    // Indexed by result - 2, so the order matters: 2 gives "80000068" and 8 gives "80000074". A
    // result outside 1 to 9 shows no text.
    static const char* const kTexts[] = {"80000068", "80000069", "80000070", "80000071",
                                         "80000072", "80000073", "80000074"};
    if (result == 1) QZ_UnionBossData::getInstance()->cs_familyBoss_base_info();
    else if (result >= 2 && result <= 8) GuildPrompts::toast(kTexts[result - 2]);
    else if (result == 9) GuildPrompts::boxKey("80000075", "10000014");
    // Done here as well as in the destructor, so that no further 14311 is delivered to a popup
    // that is already closing.
    SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    Close();
}
