#include "Game/Login/QZ_PublicNoticeData.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Login/LoginIds.h"
#include "engine/Log.h"

namespace {
QZ_PublicNoticeData* g_notices = nullptr;
// The smallest notice on the wire: its u32 id and two empty strings.
constexpr uint32_t kMinNoticeBytes = 4 + 2 + 2;

}  // namespace

QZ_PublicNoticeData* QZ_PublicNoticeData::getInstance() {
    if (!g_notices) g_notices = new QZ_PublicNoticeData();
    return g_notices;
}

void QZ_PublicNoticeData::destroyInstance() {
    QZ_PublicNoticeData* store = g_notices;
    g_notices = nullptr;
    if (store) store->release();
}

QZ_PublicNoticeData::QZ_PublicNoticeData() {
    QZ_Replies::registerAll(this, {LoginMsg::kNoticeReply}, callfuncND_selector(QZ_PublicNoticeData::onServerMsgRecv));
}

QZ_PublicNoticeData::~QZ_PublicNoticeData() { QZ_Replies::unregisterAll(this); }

const std::string& QZ_PublicNoticeData::getNotice(uint32_t id) const {
    static const std::string kNone;
    auto it = m_notices.find(id);
    return it == m_notices.end() ? kNone : it->second;
}

void QZ_PublicNoticeData::cs_message_notice() {
    engine::log("Send proto:%d", LoginMsg::kNotice);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(LoginMsg::kNotice);
    r->getBuffer()->WriteUINT32(getMaxNoticeId());
    client->sendRequest(r);
}

void QZ_PublicNoticeData::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    if (number == LoginMsg::kNoticeReply) sc_message_notice(b);
}

// 10303: u16 id count; when at least 1, u32 the title notice id; when at least 2, u32 the content
// notice id (a larger count carries no more ids); u16 notice count; per notice u32 id, string
// (not used), string text. An id the message does not carry keeps its value; the notice count is
// bounded by the bytes left, and a notice cut short is not stored.
void QZ_PublicNoticeData::sc_message_notice(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t idCount = 0;
    r.read(idCount);
    if (idCount >= 1) r.read(m_titleId);
    if (idCount >= 2) r.read(m_contentId);
    uint16_t count = 0;
    r.read(count);
    for (auto each = r.entries(count, kMinNoticeBytes); each.next();) {
        uint32_t id = 0;
        std::string unused;
        std::string text;
        if (!r.read(id) || !r.str(unused) || !r.str(text)) break;
        m_notices.emplace(id, text);
    }
}
