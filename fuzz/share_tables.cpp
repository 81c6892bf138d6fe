// One of the sharing tables from the fuzzer (the microblog configuration, its share texts or the
// chat app's configuration), then the managers built over it and every look-up that reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/QZ_WeChatManager.h"
#include "Common/SocketManager.h"
#include "FuzzSupport.h"
#include "SinaWeibo/WeiboManager.h"

namespace {

std::string g_res;

const char* const kTables[] = {"xml/weiboconfig.xml", "xml/role_weibo.xml", "xml/webchatconfig.xml"};

}  // namespace

// The first byte picks the table and the share text asked for; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (g_res = fuzzsupport::tableRoot("qz_fuzz_share_tables_", "xml"), true);
    (void)ready;
    if (size < 1 || size > 1u << 16) return 0;
    const size_t kCount = sizeof(kTables) / sizeof(kTables[0]);
    fuzzsupport::writeFile(g_res + kTables[data[0] % kCount], data + 1, size - 1);

    WeiboManager* weibo = WeiboManager::getInstance();
    weibo->getRandmessage((data[0] >> 2) % 8 - 1, (data[0] >> 5) % 3);
    weibo->getSinaAppKey();
    WeiboManager::destroy();
    SocketManager::getInstance()->flush();  // what the next frame would do with its registration
    QZ_WeChatManager::getInstance()->AppID();
    QZ_WeChatManager::destroyInstance();
    return 0;
}
