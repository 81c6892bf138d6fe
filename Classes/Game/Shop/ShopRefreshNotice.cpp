/*
 * Builds a single message line from a title text and a formatted count, colours the count from a
 * table row and hands the line to the message list.
 */
#include "Game/Shop/ShopRefreshNotice.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "engine/Array.h"

namespace ShopRefreshNotice {

void show(const char* titleKey, int count) {
    QZ_MessageTitleWithDetail* line = QZ_MessageTitleWithDetail::create();
    line->setTitle(QZ_TextMgr::getText(titleKey));
    line->setDetail(QZ_Format::fillKey("70000264", count));
    // Without the row the count keeps the line's own colour. Each component is cut to 8 bits, so
    // the table must stay within 0 to 255: 256 would become 0.
    if (DescriptionCommonUnit* quality = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", 5)) {
        int red = quality->queryValue("r")->toInt();
        int green = quality->queryValue("g")->toInt();
        int blue = quality->queryValue("b")->toInt();
        line->setDetailColor(engine::Color3B(static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                                             static_cast<uint8_t>(blue)));
    }
    engine::Array* lines = engine::Array::create();
    lines->addObject(line);
    QZ_MessageList::showMessageDetail(lines, 1.0f, nullptr);
}

}  // namespace ShopRefreshNotice
