/*
 * Supplies the status text and the face picture for player rows; showFace() also serves
 * FriendCell.
 */
#include "Game/Social/GiftRowText.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"

namespace GiftRowText {

std::string status(uint32_t logout, uint32_t now) {
    if (logout == 0 || logout == now) return QZ_TextMgr::getText("10000174");
    int64_t e = static_cast<int64_t>(now) - static_cast<int64_t>(logout);
    // A logout ahead of now thus reads as 0 minutes.
    if (e < 0) e = 0;
    // From 1 to 59 seconds the minutes are 0; 3600 seconds already count as 1 hour.
    if (e <= 3599) return QZ_Format::fillKey("10000177", static_cast<int>(e / 60));
    if (e >= 86400) return QZ_Format::fillKey("10000175", static_cast<int>(e / 86400));
    return QZ_Format::fillKey("10000176", static_cast<int>(e / 3600));
}

void showFace(engine::Sprite* sprite, uint8_t titleId, bool male) {
    QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(titleId);
    // Without a title the sprite keeps the picture it had.
    if (!sprite || !title) return;
    ItemManager::getInstance()->setSpriteFrame(sprite, male ? title->getMFaceFrame() : title->getFFaceFrame());
}

}  // namespace GiftRowText
