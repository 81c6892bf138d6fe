// A language file's bytes loaded into the text table, then looked up.
#include <cstddef>
#include <cstdint>

#include "Common/QZ_TextMgr.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setConsoleLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QZ_TextMgr* t = QZ_TextMgr::sharedQZ_TextMgr();
    t->loadText("absent");
    t->loadTextFromBytes(reinterpret_cast<const char*>(data), size);
    QZ_TextMgr::getText("10000005");
    QZ_TextMgr::getText("");
    return 0;
}
