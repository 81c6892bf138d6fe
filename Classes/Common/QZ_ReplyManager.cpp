#include "Common/QZ_ReplyManager.h"

#include "Common/ReplyReader.h"

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "engine/Log.h"

namespace QZ_Replies {

void registerAll(engine::Ref* owner, std::initializer_list<uint16_t> numbers, engine::SEL_CallFuncND handler) {
    SocketManager* registry = SocketManager::getInstance();
    for (uint16_t number : numbers) registry->registerResponseObject(number, handler, owner);
}

void unregisterAll(engine::Ref* owner) {
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(owner);
}

SerBuffer* open(void* data, uint16_t& number) {
    auto* response = static_cast<SocketResponse*>(data);
    return response ? response->startReading(number) : nullptr;
}

bool result(void* data, uint8_t& value) {
    uint16_t number = 0;
    SerBuffer* b = open(data, number);
    if (!b) return false;
    ReplyReader r(b);
    return r.u8(value);
}

}  // namespace QZ_Replies

QZ_ReplyManager::QZ_ReplyManager(const char* name, std::initializer_list<uint16_t> replies, bool counted)
    : m_name(name), m_replies(replies) {
    if (counted) m_token.emplace(name);
    QZ_Replies::registerAll(this, replies, callfuncND_selector(QZ_ReplyManager::onServerMsgRecv));
}

QZ_ReplyManager::~QZ_ReplyManager() { QZ_Replies::unregisterAll(this); }

void QZ_ReplyManager::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (SerBuffer* buffer = QZ_Replies::open(data, number)) onReply(number, buffer);
}

void QZ_ReplyManager::onReply(uint16_t number, SerBuffer*) {
    engine::log("%s: reply %d is not read yet", m_name, number);
}
