// Random bodies for the chat replies: the send result (12602), a pushed message (12603), the gag
// list (12607) and a recent list (12609, read as the chat window reads it), in random sequences.
#include <cstddef>
#include <cstdint>

#include "Common/ReplyReader.h"
#include "Game/Social/ChatIds.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::tableRoot("qz_fuzz_chat_", "xml"), true);
    (void)ready;
    QZ_ChatDataManager* chat = QZ_ChatDataManager::getInstance();
    static const uint16_t kNumbers[] = {ChatIds::kTalkReply, ChatIds::kTalkPush, ChatIds::kGagListReply,
                                        ChatIds::kRecentListReply};
    fuzzsupport::forEachMessage(data, size, 4, [chat](size_t target, const uint8_t* body, size_t length) {
        SocketResponse* r = fuzzsupport::response(kNumbers[target], body, length);
        if (target < 3) {
            chat->onServerMsgRecv(nullptr, r);
        } else {
            uint16_t number = 0;
            if (SerBuffer* buffer = QZ_Replies::open(r, number)) {
                ReplyReader reader(buffer);
                chat->sc_talk_recent_list(reader);
            }
        }
        r->release();
    });
    QZ_ChatDataManager::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
