/*
 * Carries an anniversary reply from the socket to a popup: ownReply checks the result and hands
 * back the buffer, readRewardValues turns its body into reward values, and showFirstReward puts
 * the first of them on the nearest screen above the asking node. The count-down helper stands
 * apart and works from server time.
 */
#include "Game/Activity/AnniversaryPageKit.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_LayerAnniversary.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"

namespace AnniversaryPageKit {

QZ_LayerAnniversary* screenAbove(engine::Node* node) {
    return engine::findSelfOrAncestor<QZ_LayerAnniversary>(node);
}

bool showCountdown(engine::LabelTTF* label, uint32_t end) {
    // Widened to 64 bits before the subtraction, so an end already past gives a negative number
    // instead of wrapping to a huge one.
    int64_t left = static_cast<int64_t>(end) - SocketClient::getInstance()->getServerTime();
    bool running = left >= 1;
    if (!running) left = 0;
    // For 93784 seconds left the four numbers are 1, 2, 3 and 4.
    if (label)
        label->setString(QZ_Format::fillKey("60000280", left / kDay, left % kDay / kHour, left % kHour / kMinute,
                                            left % kMinute));
    return running;
}

engine::Array* readRewardValues(ReplyReader& r) {
    engine::Array* values = engine::Array::create();
    uint16_t count = 0;
    if (!r.u16(count)) return values;
    for (auto list = r.entries(count, QZ_RewardData::kEmptyBlockBytes); list.next();) {
        QZ_RewardData* block = QZ_RewardData::create(r);
        // Checked before the conversion, so a half-read block adds no values while those of
        // earlier blocks stay.
        if (r.failed()) break;
        block->convert2TemplateValueArray(values);
    }
    return values;
}

SerBuffer* ownReply(engine::Ref* owner, void* data, uint8_t success) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // Dropped before the checks below, so an unreadable or refused reply ends the registration
    // too.
    QZ_Replies::unregisterAll(owner);
    if (!buffer) return nullptr;
    ReplyReader r(buffer);
    uint8_t result = 0;
    return r.u8(result) && result == success ? buffer : nullptr;
}

void pushOnScreen(engine::Node* from, QZ_LayerWindow* popup, bool hideParent) {
    QZ_LayerAnniversary* screen = screenAbove(from);
    if (screen && popup) screen->pushLayer(popup, hideParent);
}

void showFirstReward(engine::Node* from, engine::Array* values, bool hideParent, bool hideHead) {
    if (!values || values->count() == 0) return;
    // The unchecked cast relies on a list holding only reward values, as readRewardValues builds
    // it.
    auto* value = static_cast<RewardTempleteValue*>(values->objectAtIndex(0));
    QZ_LayerRewardOne* popup = QZ_LayerRewardOne::create(value->getType(), value->getValueID(), value->getNumber());
    if (!popup) return;
    if (hideHead) popup->setIsHideHead(true);
    pushOnScreen(from, popup, hideParent);
}

}  // namespace AnniversaryPageKit
