// Account-server replies read with their key types, then handed to the server-list store, and
// the store's list texts read directly: the first byte picks which.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Login/QZ_AccountReply.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/Log.h"

namespace {

// Asks one index before the list and one past it as well: with a count of 2 the indexes are -1, 0,
// 1 and 2, and each resulting id is looked up even when the index was out of range.
void readStore(QZ_ServerList* store) {
    for (int i = -1; i <= store->getLatestCount(); ++i) store->getServerListByID(store->getLatestServerIDByIndex(i));
    for (int i = 0; i < store->getServerCount(); ++i)
        if (const QZ_ServerEntry* e = store->getServerListByIndex(i)) store->getServerListByID(e->id);
    store->getNowServerName();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (engine::setConsoleLogging(false), true);
    (void)ready;
    if (size == 0) return 0;
    // Built with an explicit length, so zero bytes survive; the list branch needs them as
    // separators. A one-byte input gives an empty string.
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    QZ_ServerList* store = QZ_ServerList::getInstance();
    if (data[0] % 2 == 0) {
        QZ_AccountReply reply = QZ_AccountReply::fromParts(true, 200, rest);
        int64_t n = 0;
        std::string t;
        // Every key is read as all three types, whatever it normally holds. The values are not
        // checked; the reading itself is the test.
        for (const char* key : {"result", "accid", "valid_time", "type", "login_history", "server_list",
                                "login_ticket", "account", "password", "version", "url"}) {
            reply.text(key, t);
            reply.integer(key, n);
            reply.decimalText(key, n);
        }
        reply.maskedBody();
        if (reply.hasResult()) store->keepLogin(reply, "fuzz");
    } else {
        // history \0 servers \0 ticket
        size_t a = rest.find('\0');
        // Without a first separator there is no second either. For h\0s\0t, a is 1 and b is 3, so
        // servers is one character from 2 and ticket starts at 4. With a single separator, servers
        // runs to the end and ticket stays empty.
        size_t b = a == std::string::npos ? a : rest.find('\0', a + 1);
        std::string history = rest.substr(0, a);
        std::string servers = a == std::string::npos ? "" : rest.substr(a + 1, b == std::string::npos ? b : b - a - 1);
        std::string ticket = b == std::string::npos ? "" : rest.substr(b + 1);
        store->initList(history, servers, ticket);
    }
    // Both branches end here, so the queries run on whatever the input left in the store, which is
    // then destroyed to give the next input a new one.
    readStore(store);
    QZ_ServerList::destroyInstance();
    return 0;
}
