// What the anniversary screen's pages and cells share: the screen above them, the count-down
// label and the reward lists of their replies.
#pragma once

#include <cstdint>

class QZ_LayerAnniversary;
class QZ_LayerWindow;
class ReplyReader;
class SerBuffer;
namespace engine {
class Array;
class LabelTTF;
class Node;
class Ref;
}  // namespace engine

namespace AnniversaryPageKit {

// Seconds of a day, an hour and a minute for the count-down.
constexpr uint32_t kDay = 86400;
constexpr uint32_t kHour = 3600;
constexpr uint32_t kMinute = 60;
// The page's count-down period.
constexpr float kTick = 1.0f;

// The first anniversary screen among the node's ancestors (the node included), or none.
QZ_LayerAnniversary* screenAbove(engine::Node* node);
// Shows "60000280" with the days, hours, minutes and seconds left until `end` (server time) on the
// label; false once fewer than one second is left (all zeros shown).
bool showCountdown(engine::LabelTTF* label, uint32_t end);
// u16 n, n reward blocks: their values in block order (currencies, items, generals), autoreleased.
// A cut block and what follows it are left out.
engine::Array* readRewardValues(ReplyReader& reader);
// A cell's own reply (registered from its press to the reply): the registration dropped, then the
// buffer past its leading u8 result when that is `success`, else none.
SerBuffer* ownReply(engine::Ref* owner, void* data, uint8_t success);
// Pushes the popup on the anniversary screen above the node; nothing without one.
void pushOnScreen(engine::Node* from, QZ_LayerWindow* popup, bool hideParent);
// A one-reward popup of the first value; nothing for an empty list.
void showFirstReward(engine::Node* from, engine::Array* values, bool hideParent, bool hideHead);

}  // namespace AnniversaryPageKit
