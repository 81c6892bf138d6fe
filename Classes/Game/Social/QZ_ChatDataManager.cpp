/*
 * Keeps the recent world and guild chat lines, the muted names and the line templates in memory,
 * and turns chat calls into requests and replies back into list changes. Pushed messages arrive
 * through onReply, while recent lists are handed in by a caller through sc_talk_recent_list; both
 * end in the same message parser, which picks the list by channel. A send only raises a wait box
 * and writes the request; the result reply takes the box down. Mute and unmute change the local
 * names without waiting for the server. Handlers read fields strictly in wire order, so a read
 * can't be moved or skipped.
 */
#include "Game/Social/QZ_ChatDataManager.h"

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlChildCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/ChatIds.h"
#include "Game/Social/SocialLists.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"
#include "engine/String.h"

using namespace ChatIds;

namespace {
void sendNamed(uint16_t number, const std::string& name) { sendStringRequest(number, name); }
}  // namespace

QZ_ChatDataManager::QZ_ChatDataManager()
    : QZ_ManagerSingleton("QZ_ChatDataManager", {kTalkReply, kTalkPush, kGagListReply}),
      m_worldLines(SocialLists::make()),
      m_guildLines(SocialLists::make()),
      m_gagNames(SocialLists::make()),
      m_interval(new QZ_ChatInterval()) {
    loadTemplates();
}

QZ_ChatDataManager::~QZ_ChatDataManager() {
    SocialLists::drop(m_worldLines);
    SocialLists::drop(m_guildLines);
    SocialLists::drop(m_gagNames);
    // Gives back the reference that new took in the constructor; the three lists are likewise
    // paired, make there with drop here.
    m_interval->release();
    m_askWorld = m_askGuild = false;
}

// Every "chat" row of the root: "cid" and "des" children; the first row of an id wins.
void QZ_ChatDataManager::loadTemplates() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kTemplateFile);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "chat")) {
        QZ_XmlChildCursor c(row);
        if (c.done()) {
            engine::log("Error:empty libox in templete.");
            continue;
        }
        uint16_t id = 0;
        std::string text;
        c.take("cid", id);
        c.take("des", text);
        if (m_templates.count(id)) continue;
        QZ_ChatTemplete& t = m_templates[id];
        t.setChatId(id);
        t.setText(text);
    }
}

// Shows the wait box before the request goes out; sc_talk_world clears it on reply. The channel
// byte must be written ahead of the text. Nothing is added to the local lists here.
void QZ_ChatDataManager::sendTalk(uint8_t channel, const std::string& text) {
    QZ_Message::sharedQZ_Message()->showMessage("", kSendWaitSeconds);
    engine::log("Send proto:%d", kTalk);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kTalk);
    r->getBuffer()->WriteUINT8(channel);
    r->getBuffer()->Write(text);
    client->sendRequest(r);
}

void QZ_ChatDataManager::cs_talk_world(const std::string& text) { sendTalk(kWorld, text); }

void QZ_ChatDataManager::cs_talk_guild(const std::string& text) { sendTalk(kGuild, text); }

void QZ_ChatDataManager::cs_talk_recent_list(uint8_t channel) {
    QZ_Message::sharedQZ_Message()->showMessage("", kRecentWaitSeconds);
    sendByteRequest(kRecentList, channel, kTalkReply);
}

bool QZ_ChatDataManager::cs_gag_one(const std::string& name) {
    sendNamed(kGag, name);
    // The request is sent even for a name already held; the check only keeps this call from
    // listing it twice.
    if (!isCheckIsInGAG(name)) m_gagNames->addObject(engine::String::create(name));
    return true;
}

bool QZ_ChatDataManager::cs_ungag_one(const std::string& name) {
    sendNamed(kUngag, name);
    for (unsigned i = 0; i < m_gagNames->count(); ++i) {
        if (static_cast<engine::String*>(m_gagNames->objectAtIndex(i))->getString() != name) continue;
        m_gagNames->removeObjectAtIndex(i);
        // Leaving at the first match means the index, which no longer fits once the entries behind
        // have moved down, isn't used again.
        break;
    }
    return true;
}

void QZ_ChatDataManager::cs_get_gag_list() { sendEmptyRequest(kGagList); }

void QZ_ChatDataManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kTalkReply: sc_talk_world(r); break;
        case kTalkPush: sc_talk_world_message(r, false); break;
        case kGagListReply: sc_get_gag_list(r); break;
        default: break;
    }
}

// 12602: u8 result (1 sent, 2-6 refused with a toast); the window reads a second byte, the channel.
void QZ_ChatDataManager::sc_talk_world(ReplyReader& r) {
    // Boxes go before anything is read, so even a reply with no result byte ends the wait.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    static const char* const kKeys[] = {"10000112", "10000391", "10000392", "10000393", "10000394"};
    if (result == 1) return;
    if (result >= 2 && result <= 6) {
        // The range check above keeps the index within the five keys: result 2 takes entry 0,
        // "10000112", and result 6 takes entry 4, "10000394".
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kKeys[result - 2]).c_str());
        return;
    }
    engine::log("talk error code %d", result);
}

engine::Array* QZ_ChatDataManager::listOf(uint8_t channel) const {
    if (channel == kWorld) return m_worldLines;
    if (channel == kGuild) return m_guildLines;
    return nullptr;
}

void QZ_ChatDataManager::appendMessage(QZ_ChatData* message) {
    engine::Array* list = listOf(message->getChannel());
    if (!list) return;
    // Making room first keeps the list within its capacity; index 0 is the oldest line because
    // lists run oldest first.
    if (list->count() >= kListCapacity) list->removeObjectAtIndex(0);
    list->addObject(message);
}

// A message: u8 channel, string name, string text, u8 title, u64 time, u32 role id, u8 guild job.
// A nameless one is read whole and dropped; a push in the player's own name is dropped unless it is
// a guild message (the window lists the own world line when the send succeeds); channels other
// than 1 and 3 are dropped. A push is appended; a list message goes before the first later held
// one (ties after) and repeats are removed.
bool QZ_ChatDataManager::sc_talk_world_message(ReplyReader& r, bool fromList) {
    uint8_t channel = 0, title = 0, job = 0;
    std::string name, text;
    uint64_t time = 0;
    uint32_t roleId = 0;
    r.u8(channel);
    r.str(name);
    r.str(text);
    r.u8(title);
    r.u64(time);
    r.u32(roleId);
    // The last field's read decides whether the message counts as complete; nothing has been
    // stored by this point, so a failure leaves the lists untouched.
    if (!r.u8(job)) return false;
    // Dropped messages still return true: their bytes are consumed, and false would make
    // sc_talk_recent_list stop before the messages behind them.
    if (name.empty()) return true;
    if (!fromList && channel != kGuild && name == QZ_RoleData::getInstance()->getName()) return true;
    engine::Array* list = listOf(channel);
    if (!list) return true;
    QZ_ChatData* m = QZ_ChatData::create();
    m->setChannel(channel);
    m->setName(name);
    m->setText(text);
    m->setTitle(title);
    m->setTime(time);
    m->setRoleID(roleId);
    m->setGuildJob(job);
    if (list->count() >= kListCapacity) list->removeObjectAtIndex(0);
    if (!fromList) {
        list->addObject(m);
        return true;
    }
    // Starts at the end, for when no held line is later. With held times 10, 20, 20, 30, a new 20
    // stops at the 30 and goes in at index 3, behind its equals.
    unsigned at = list->count();
    for (unsigned i = 0; i < list->count(); ++i) {
        if (static_cast<QZ_ChatData*>(list->objectAtIndex(i))->getTime() > time) {
            at = i;
            break;
        }
    }
    list->insertObject(m, at);
    // A listed message may already be held from an earlier push. As the new copy sits behind its
    // equals, the held one survives.
    clean_replace_msg();
    return true;
}

// 12607: u16 n, n x string name, appended (the list is not emptied: it is asked once per login).
// Empty names are skipped.
void QZ_ChatDataManager::sc_get_gag_list(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    for (uint32_t i : r.entries(count, 2)) {
        (void)i;
        std::string name;
        if (!r.str(name)) break;
        if (!name.empty()) m_gagNames->addObject(engine::String::create(name));
    }
}

uint8_t QZ_ChatDataManager::sc_talk_recent_list(ReplyReader& r) {
    uint8_t channel = 0;
    uint16_t count = 0;
    if (!r.u8(channel)) return 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kMessageMinBytes)) {
        (void)i;
        if (!sc_talk_world_message(r, true)) break;
    }
    // The flag depends only on the channel byte, so an empty list or one cut midway still counts
    // as asked.
    if (channel == kWorld) m_askWorld = true;
    if (channel == kGuild) m_askGuild = true;
    return channel;
}

bool QZ_ChatDataManager::isCheckIsInGAG(const std::string& name) const {
    for (engine::Ref* o : *m_gagNames)
        if (static_cast<engine::String*>(o)->getString() == name) return true;
    return false;
}

std::string QZ_ChatDataManager::getTempleteByID(int id) const {
    // Checked before the cast because narrowing to 16 bits would wrap: 65537 would find template
    // 1, and -1 would find 65535.
    auto it = id >= 0 && id <= 0xFFFF ? m_templates.find(static_cast<uint16_t>(id)) : m_templates.end();
    if (it != m_templates.end()) return it->second.getText();
    engine::log("error not find chat %d", id);
    return kBuiltInTemplate;
}

void QZ_ChatDataManager::clean_replace_msg() {
    for (engine::Array* list : {m_worldLines, m_guildLines}) {
        for (unsigned i = 0; i < list->count(); ++i) {
            auto* a = static_cast<QZ_ChatData*>(list->objectAtIndex(i));
            // Compares each line with those after it and keeps the earlier one; text plays no part
            // in the match. After a removal j stays put, since the next line has moved into its
            // place: removing index 2 brings the old index 3 there. Counts are read afresh on each
            // pass because the list shrinks meanwhile.
            for (unsigned j = i + 1; j < list->count();) {
                auto* b = static_cast<QZ_ChatData*>(list->objectAtIndex(j));
                if (b->getTime() == a->getTime() && b->getRoleID() == a->getRoleID()) list->removeObjectAtIndex(j);
                else ++j;
            }
        }
    }
}
