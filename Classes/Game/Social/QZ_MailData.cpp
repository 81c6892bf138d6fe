#include "Game/Social/QZ_MailData.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Common/Util.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/MailIds.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SceneTransition.h"

using namespace MailIds;

namespace {
constexpr float kSlideIn = 0.2f;
constexpr uint8_t kSuccess = 1;
constexpr uint32_t kMaxBatch = 65535;

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void showWait() { message()->showMessage(QZ_GameInfo::GetDescription(kGameInfo, kWaitText).c_str(), kWaitSeconds); }
void tip(const char* file, uint8_t result) { QZ_GameInfo::ShowWndTip(file, result, QZ_TextMgr::getText(kTipButton)); }
void logTableError() { engine::log("Assert failed: %s", kTableError); }

SocketRequest* newRequest(uint16_t number) {
    engine::log("Send proto:%d", number);
    return SocketClient::getInstance()->newRequest(number);
}
void send(SocketRequest* request) { SocketClient::getInstance()->sendRequest(request); }

const QZ_MailsOperator::Mails& noMails() {
    static const QZ_MailsOperator::Mails none;
    return none;
}
}  // namespace

QZ_MailData::QZ_MailData()
    : QZ_ManagerSingleton("QZ_MailData", {kInfoReply, kDrawReply, kDeleteReply, kNewReply, kUnreadReply, kMoreReply,
                                          kAgreeReply, kDeleteAllReply, kHistListReply, kHistMoreReply,
                                          kHistReplayReply, kHistUnreadPush}) {
    for (QZ_MailsOperator*& tab : m_tabs) {
        tab = QZ_MailsOperator::create();
        tab->retain();
    }
}

QZ_MailData::~QZ_MailData() {
    for (QZ_MailsOperator*& tab : m_tabs) engine::safeRelease(tab);
}

// --- queries

QZ_MailsOperator* QZ_MailData::getTab(uint8_t tab) const { return validTab(tab) ? m_tabs[tab - 1] : nullptr; }

int QZ_MailData::queryMailUnRead(uint8_t tab) const {
    QZ_MailsOperator* t = getTab(tab);
    return t ? t->getUnReadCount() : 0;
}

int QZ_MailData::queryMailTotalUnRead() const {
    int sum = 0;
    for (QZ_MailsOperator* t : m_tabs) sum += t->getUnReadCount();
    return sum;
}

const QZ_MailsOperator::Mails& QZ_MailData::getMails(uint8_t tab) const {
    QZ_MailsOperator* t = getTab(tab);
    return t ? t->getMails() : noMails();
}

sMailCell* QZ_MailData::queryMail(uint64_t id) const {
    for (QZ_MailsOperator* t : m_tabs)
        if (sMailCell* m = t->query(id)) return m;
    return nullptr;
}

uint8_t QZ_MailData::queryMailTabel(uint64_t id) const {
    for (uint8_t tab = 1; tab <= kTabCount; ++tab)
        if (m_tabs[tab - 1]->containsMail(id)) return tab;
    return kTabPerson;
}

void QZ_MailData::removeMail(uint64_t id) {
    for (QZ_MailsOperator* t : m_tabs) t->remove(id);
}

std::string QZ_MailData::convertToRbfString(const std::string& text) { return Util::convertToRbfString(text); }

// Base text (the template's "des" or the content), its parameters, the type's head or pattern,
// then the rewards. Another player's name and words are escaped for the markup.
std::string QZ_MailData::queryMailRbfContent(uint64_t id) const {
    const sMailCell* mail = queryMail(id);
    if (!mail) return std::string();
    std::string text;
    if (mail->templateID != 0)
        text = convertToRbfString(QZ_GameInfo::GetConfigValue(kMailContent, mail->templateID, "des"));
    else
        text = mail->type == kTypePersonal ? Util::escapeRbfText(mail->content) : mail->content;
    text = mail->params.calculateNewRbfStrByOldRbfStr(text, true);
    std::string name = Util::escapeRbfText(mail->name);
    if (mail->type == kTypePersonal) {
        text = "<prop ffff0000-18>" + name + "/n<prop ffffffff-15>" + text;
    } else if (mail->type == kTypePvpReport) {
        text = QZ_Format::fill(text, name, static_cast<int>(mail->reportValue));
    } else if (mail->type == kTypePlunderReport) {
        text = QZ_Format::fill(text, name, ItemManager::getInstance()->getItemNameByTid(mail->reportValue));
    }
    for (const auto& item : mail->reward.items)
        text += ItemManager::getInstance()->getItemNameByTid(item.first) + ":" + std::to_string(item.second) + ";";
    for (const auto& ger : mail->reward.generals) {
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(ger.first));
        text += std::string(t ? t->getGerName() : "") + ":" + std::to_string(ger.second) + ";";
    }
    return text;
}

// --- requests

// A tab fetched once is not fetched again while it has no unread mail.
bool QZ_MailData::gate(uint8_t tab) {
    if (!validTab(tab)) {
        logTableError();
        return false;
    }
    if (m_requested[tab - 1] && m_tabs[tab - 1]->getUnReadCount() <= 0) return false;
    m_requested[tab - 1] = true;
    return true;
}

void QZ_MailData::sendWithTabAndId(uint16_t number, uint8_t tab, uint64_t id, bool idFirst) {
    SocketRequest* r = newRequest(number);
    if (idFirst) {
        r->getBuffer()->WriteUINT64(id);
        r->getBuffer()->WriteUINT8(tab);
    } else {
        r->getBuffer()->WriteUINT8(tab);
        r->getBuffer()->WriteUINT64(id);
    }
    send(r);
    showWait();
}

void QZ_MailData::sendId(uint16_t number, uint64_t id) {
    m_pendingMail = id;
    SocketRequest* r = newRequest(number);
    r->getBuffer()->WriteUINT64(id);
    send(r);
    showWait();
}

// 11401: u8 tab, u64 id of the tab's newest record (0 when empty).
void QZ_MailData::cs_mail_info(uint8_t tab) {
    if (!gate(tab)) return;
    const auto& mails = getMails(tab);
    sendWithTabAndId(kInfoRequest, tab, mails.empty() ? 0 : mails.front()->mailID, false);
}

// 11501: u8 tab, u64 id of the tab's newest record (0 when empty).
void QZ_MailData::cs_hist_get_list(uint8_t tab) {
    if (!gate(tab)) return;
    const auto& mails = getMails(tab);
    sendWithTabAndId(kHistListRequest, tab, mails.empty() ? 0 : mails.front()->mailID, false);
}

// 11430: u8 tab, u64 id of the tab's oldest record; nothing for an empty tab.
void QZ_MailData::cs_mail_more(uint8_t tab) {
    if (!validTab(tab)) {
        logTableError();
        return;
    }
    const auto& mails = getMails(tab);
    if (mails.empty()) return;
    sendWithTabAndId(kMoreRequest, tab, mails.back()->mailID, false);
}

// 11510: u64 id of the tab's oldest record, u8 tab; nothing for an empty tab.
void QZ_MailData::cs_hist_more(uint8_t tab) {
    if (!validTab(tab)) {
        logTableError();
        return;
    }
    const auto& mails = getMails(tab);
    if (mails.empty()) return;
    sendWithTabAndId(kHistMoreRequest, tab, mails.back()->mailID, true);
}

// 11406: u64 mail id.
void QZ_MailData::cs_mail_draw_reward(uint64_t id) { sendId(kDrawRequest, id); }

// 11440: u64 mail id.
void QZ_MailData::cs_mail_agree_friend(uint64_t id) { sendId(kAgreeRequest, id); }

// 11408: u64 mail id, u8 the tab that holds it (2 when none).
void QZ_MailData::cs_mail_delete(uint64_t id) {
    m_pendingMail = id;
    sendWithTabAndId(kDeleteRequest, queryMailTabel(id), id, true);
}

// 11442: u8 batch type, u16 count, count x u64 mail id; nothing for no ids.
void QZ_MailData::cs_mail_delete_all(const std::vector<uint64_t>& ids, uint8_t batchType) {
    if (ids.empty()) return;
    size_t n = std::min<size_t>(ids.size(), kMaxBatch);
    m_pendingBatch.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n));
    SocketRequest* r = newRequest(kDeleteAllRequest);
    r->getBuffer()->WriteUINT8(batchType);
    r->getBuffer()->WriteUINT16(static_cast<uint16_t>(n));
    {
        SerBuffer::Writer w(*r->getBuffer());  // the batch through one cursor
        for (uint64_t id : m_pendingBatch) w.WriteUINT64(id);
    }
    send(r);
    showWait();
}

// 11410: u32 receiver role id, string receiver name, string content.
void QZ_MailData::cs_mail_new(const sNewMail& mail) {
    SocketRequest* r = newRequest(kNewRequest);
    r->getBuffer()->WriteUINT32(mail.roleID);
    r->getBuffer()->Write(mail.name);
    r->getBuffer()->Write(mail.content);
    send(r);
    showWait();
}

// 11420, no fields; no wait mask.
void QZ_MailData::cs_mail_unread_num() {
    engine::log("Send proto:%d", kUnreadRequest);
    send(SocketClient::getInstance()->newRequest(kUnreadRequest));
}

// 11520: u64 report id, u8 tab.
void QZ_MailData::cs_hist_replay(uint8_t tab, uint64_t id) {
    m_replayID = id;
    m_replayTab = tab;
    m_pendingMail = id;
    sendWithTabAndId(kHistReplayRequest, tab, id, true);
}

// --- replies

void QZ_MailData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    if (number != kUnreadReply) message()->removeALLMessage();
    switch (number) {
        case kInfoReply: sc_mail_info(r); break;
        case kDrawReply: sc_mail_draw_reward(r); break;
        case kDeleteReply: sc_mail_delete(r); break;
        case kNewReply: sc_mail_new(r); break;
        case kUnreadReply: sc_mail_unread_num(r); break;
        case kMoreReply: sc_mail_more(r); break;
        case kAgreeReply: sc_mail_agree_friend(r); break;
        case kDeleteAllReply: sc_mail_delete_all(r); break;
        case kHistListReply: sc_hist_get_list(r); break;
        case kHistMoreReply: sc_hist_more(r); break;
        case kHistReplayReply: sc_hist_replay(r); break;
        case kHistUnreadPush: sc_hist_unreadNum(r); break;
        default: break;
    }
}

QZ_MailsOperator* QZ_MailData::checkedTab(uint8_t tab) const {
    if (!validTab(tab)) logTableError();
    return getTab(tab);
}

void QZ_MailData::readUnreadCounts(ReplyReader& r) {
    uint16_t n = 0;
    r.u16(n);
    for (uint8_t tab = 1; tab <= std::min<uint16_t>(n, kTabCount); ++tab) {
        uint8_t count = 0;
        if (!r.u8(count)) return;
        m_tabs[tab - 1]->setUnReadCout(count);
    }
}

// 11402: u8 result; 1: u8 tab, u8 clear flag (1 empties the tab first), the mail list, u16 n,
// min(n, 5) x u8 unread counts of tabs 1, 2, ... Another result: the tip. A tab outside 1 to 5
// stores nothing.
void QZ_MailData::sc_mail_info(ReplyReader& r) {
    uint8_t result = 0, tab = 0, clear = 0;
    if (!r.u8(result)) return;
    if (result != kSuccess) {
        tip(kQuestResult, result);
        return;
    }
    r.u8(tab);
    if (!r.u8(clear)) return;
    QZ_MailsOperator* t = checkedTab(tab);
    if (!t) return;
    if (clear == 1) t->removeAll();
    t->insert(r);
    readUnreadCounts(r);
}

// 11431: u8 result; 1: u8 tab, the mail list, u16 n, min(n, 5) x u8 unread counts.
void QZ_MailData::sc_mail_more(ReplyReader& r) {
    uint8_t result = 0, tab = 0;
    if (!r.u8(result)) return;
    if (result != kSuccess) {
        tip(kMoreResult, result);
        return;
    }
    if (!r.u8(tab)) return;
    QZ_MailsOperator* t = checkedTab(tab);
    if (!t) return;
    t->insert(r);
    readUnreadCounts(r);
}

// 11421: u16 n, min(n, 5) x u8 unread counts of tabs 1, 2, ...
void QZ_MailData::sc_mail_unread_num(ReplyReader& r) { readUnreadCounts(r); }

// 11407: u8 result (not 1: the tip). The pending mail goes whatever the result.
void QZ_MailData::sc_mail_draw_reward(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    if (result != kSuccess) tip(kRewardResult, result);
    removeMail(m_pendingMail);
}

// 11409: u8 result, shown for every result; the pending mail goes.
void QZ_MailData::sc_mail_delete(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    tip(kDeleteResult, result);
    removeMail(m_pendingMail);
}

// 11441: u8 result, shown for every result; the pending mail goes.
void QZ_MailData::sc_mail_agree_friend(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    tip(kAgreeResult, result);
    removeMail(m_pendingMail);
}

// 11411: u8 result, shown as the lite tip (the editor closes itself on 1).
void QZ_MailData::sc_mail_new(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    QZ_GameInfo::ShowWndTipLite(kSendResult, result);
}

// 11443: u8 result, u8 batch type. Type 5 tips every result, type 2 a failure; on 1 the batch goes.
// The pending batch is emptied in every case.
void QZ_MailData::sc_mail_delete_all(ReplyReader& r) {
    uint8_t result = 0, batch = 0;
    r.u8(result);
    r.u8(batch);
    if (batch == kBatchDelete) tip(kDeleteResult, result);
    else if (batch == kBatchDraw && result != kSuccess) tip(kRewardResult, result);
    if (result == kSuccess)
        for (uint64_t id : m_pendingBatch) removeMail(id);
    m_pendingBatch.clear();
}

// 11502: u8 tab, u8 clear flag (non-zero empties the tab first), the report list, u16 unread count
// of the tab. A tab outside 1 to 5 stores nothing.
void QZ_MailData::sc_hist_get_list(ReplyReader& r) {
    uint8_t tab = 0, clear = 0;
    r.u8(tab);
    if (!r.u8(clear)) return;
    QZ_MailsOperator* t = checkedTab(tab);
    if (!t) return;
    if (clear != 0) t->removeAll();
    t->insertHist(r);
    uint16_t unread = 0;
    if (r.u16(unread)) t->setUnReadCout(unread);
}

// 11511: u8 tab, the report list, u16 unread count of the tab.
void QZ_MailData::sc_hist_more(ReplyReader& r) {
    uint8_t tab = 0;
    if (!r.u8(tab)) return;
    QZ_MailsOperator* t = checkedTab(tab);
    if (!t) return;
    t->insertHist(r);
    uint16_t unread = 0;
    if (r.u16(unread)) t->setUnReadCout(unread);
}

// 11531 (push): u8 tab, u16 unread count of the tab.
void QZ_MailData::sc_hist_unreadNum(ReplyReader& r) {
    uint8_t tab = 0;
    uint16_t unread = 0;
    if (!r.u8(tab) || !r.u16(unread)) return;
    if (QZ_MailsOperator* t = checkedTab(tab)) t->setUnReadCout(unread);
}

// 11521: u8 result; 1: u16 count, non-zero: the fight record, played as a report replay (type 7)
// with the pending report's names (the player's first when flags bit 7 is set; empty when the
// report has gone). Another result: "30000746". An unreadable record plays nothing.
void QZ_MailData::sc_hist_replay(ReplyReader& r) {
    uint64_t pending = m_pendingMail;
    m_pendingMail = 0;
    uint8_t result = 0;
    r.u8(result);
    if (result != kSuccess) {
        message()->showMessage(QZ_TextMgr::getText(kReplayFailed).c_str());
        return;
    }
    uint16_t count = 0;
    if (!r.u16(count) || count == 0) return;
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_playable(r, "sc_hist_replay");
    if (!fight) return;
    fight->fightType = kReplayFightType;
    std::string first, second;
    if (const sMailCell* report = queryMail(pending)) {
        bool ownFirst = (report->reportFlags & kFlagOwnFirst) != 0;
        std::string own = QZ_RoleData::getInstance()->getName();
        first = ownFirst ? own : report->name;
        second = ownFirst ? report->name : own;
    }
    engine::Scene* scene = QZ_SceneGame::scene(fight, first.c_str(), second.c_str(), m_replayID, m_replayTab, 0);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, kSlideIn));
}
