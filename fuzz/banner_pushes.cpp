// The banner's nine broadcast pushes: the first byte picks the number, the rest is the body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Common/SerBuffer.h"
#include "Game/UI/QZ_HeadMessage.h"
#include "Game/UI/QZ_HeadMessageReader.h"
#include "Game/UI/QZ_WarningHeaderIds.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setConsoleLogging(false);
    if (size < 1 || size > 65535) return 0;
    const uint16_t number = QZ_WarningHeaderIds::kAll[data[0] % 9];
    SerBuffer b;
    b.Write(data + 1, static_cast<uint32_t>(size - 1));
    QZ_HeadMessage* m = QZ_HeadMessageReader::read(number, b);
    if (!m) std::abort();
    // Every parameter took at least two bytes of the body.
    if (number == QZ_WarningHeaderIds::kNoticeParams && m->getItems()->count() * 2 > size) std::abort();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
