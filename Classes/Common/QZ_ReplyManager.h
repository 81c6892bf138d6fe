// The base of the data managers that the loading layer creates: registered reply numbers, the
// live-manager count and the process-wide instance.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "Common/QZ_LiveManagerCount.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

class SerBuffer;
namespace engine {
class Node;
}

// Registration of a manager's reply numbers with the handler registry, shared by the managers
// that keep a base of their own.
namespace QZ_Replies {
// Registers the owner's handler for each number, in order.
void registerAll(engine::Ref* owner, std::initializer_list<uint16_t> numbers, engine::SEL_CallFuncND handler);
// Drops every registration of the owner, while the socket client (and its registry) is alive.
void unregisterAll(engine::Ref* owner);
// What a handler does first with the registry's data: the buffer positioned at the fields with the
// message number read; none without a response.
SerBuffer* open(void* data, uint16_t& number);
// The leading u8 result of a reply whose fields start with one; false without a response or a byte.
bool result(void* data, uint8_t& value);
}  // namespace QZ_Replies

// Construction registers the manager with the handler registry for its reply numbers (in the
// order given) and, when counted, raises the live-manager count; destruction unregisters them
// all (while the socket client is alive) and lowers the count. Every registered reply reaches
// onReply with the buffer positioned at its fields; a manager whose reply reading is not written
// yet keeps the default, which logs the number.
class QZ_ReplyManager : public engine::Ref {
public:
    const char* getManagerName() const { return m_name; }
    const std::vector<uint16_t>& getReplyNumbers() const { return m_replies; }
    // The registry's handler: reads the message number and calls onReply.
    void onServerMsgRecv(engine::Node* node, void* data);

protected:
    QZ_ReplyManager(const char* name, std::initializer_list<uint16_t> replies, bool counted = true);
    ~QZ_ReplyManager() override;

    virtual void onReply(uint16_t number, SerBuffer* buffer);

private:
    const char* m_name;
    std::vector<uint16_t> m_replies;
    std::optional<QZ_LiveManagerCount::Token> m_token;  // set for a counted manager
};

// The process-wide instance of a manager class T (made on first use, dropped by drop()); T
// names its own lifetime functions after these and befriends this template.
template <class T>
class QZ_ManagerSingleton : public QZ_ReplyManager {
public:
    static bool exists() { return s_instance != nullptr; }

protected:
    using QZ_ReplyManager::QZ_ReplyManager;

    static T* instance() {
        if (!s_instance) s_instance = new T();
        return s_instance;
    }
    // Forgets the instance first, so a destructor that asks for it finds none.
    static void drop() {
        T* instance = s_instance;
        s_instance = nullptr;
        if (instance) instance->release();
    }

private:
    inline static T* s_instance = nullptr;
};
