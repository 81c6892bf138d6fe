// Random bodies for the extreme challenge's replies and pushes (its manager's sixteen numbers),
// then its look-ups; an input whose first byte is odd is read as the two tables instead.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_XmlReader.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Reads the input in one of two ways, chosen by the lowest bit of its first byte: 0x01 parses the
// rest as XML and runs both table readers over the same root, while 0x00 plays it as replies to
// the manager. The table path returns before any scene or manager is made, so it has nothing to
// tear down.
void tables(const uint8_t* data, size_t size) {
    QZ_XmlDoc doc(QZ_XmlReader::parseMemory(reinterpret_cast<const char*>(data), size));
    if (!doc) return;
    const xmlNode* root = QZ_XmlReader::root(doc);
    for (const ExtremeInfoTemplete& row : QZ_DataExtreme::readExtremeInfo(root)) (void)row.Title.size();
    for (const WinBoxTemplete& row : QZ_DataExtreme::readWinBoxInfo(root)) (void)row.Name.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::shippedScreens("qz_fuzz_extreme_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    if (data[0] & 1) {
        tables(data + 1, size - 1);
        return 0;
    }
    fuzzsupport::runScene(false);
    QZ_DataExtreme* extreme = QZ_DataExtreme::getInstance();
    // With 0x52, bit 0 is clear and bit 1 set, so an unlock of position 5 is asked for before the
    // first reply; the high four bits allow 0 to 15.
    if (data[0] & 2) extreme->cs_extreme_boxWin_unLock(data[0] >> 4);
    fuzzsupport::forEachOwnReply(extreme, data + 1, size - 1);
    for (int32_t pos = 0; pos <= 5; ++pos) extreme->getBoxWinInfoByPos(pos);
    extreme->checkPosWinBoxOpening();
    // The score is whatever the replies left, so these look-ups depend on the input.
    extreme->getTitleByScore(extreme->getScore());
    extreme->getHuiZhangByScore(extreme->getScore());
    extreme->divisionIndex(extreme->getScore());
    engine::Director::getInstance()->reset();
    QZ_DataExtreme::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
