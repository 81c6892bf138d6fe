/*
 * Turns an awaited reply into a screen change or a short text. await sets the number's bit in the
 * shared object and registers it; onServerMsgRecv clears both and hands the buffer to route. Each
 * await therefore serves one reply, and several numbers can be pending together.
 */
#include "Game/Activity/QZ_NewFuncTipRoute.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/NewFuncTipIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"

using namespace NewFuncTipIds;

namespace {
// The position is the bit: kBuybackInfoReply at index 2 gives 1u << 2 = 4. m_awaited has room for
// 32 entries, and a new one also needs a case in route.
constexpr uint16_t kAwaitable[] = {kCityInfoReply, kTalentInfoReply, kBuybackInfoReply, kExtremeInfoReply, kWantedInfoReply};
uint32_t bitOf(uint16_t number) {
    for (unsigned i = 0; i < sizeof(kAwaitable) / sizeof(kAwaitable[0]); ++i)
        if (kAwaitable[i] == number) return 1u << i;
    // Zero matches no bit, so an unlisted number never counts as awaited.
    return 0;
}
QZ_NewFuncTipRoute* s_route = nullptr;

void enter(int group, int screen, bool flag) {
    // Without a running main scene the reply is used up and no screen opens.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(group, screen, flag);
}
void notice(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
}  // namespace

QZ_NewFuncTipRoute* QZ_NewFuncTipRoute::get(bool make) {
    if (!s_route && make) s_route = new QZ_NewFuncTipRoute();
    return s_route;
}

void QZ_NewFuncTipRoute::await(uint16_t number) {
    const uint32_t bit = bitOf(number);
    QZ_NewFuncTipRoute* route = get(bit != 0);
    if (!route) return;
    // Registered afresh: a registry cleared since the last go keeps no stale entry.
    SocketClient::getInstance()->unregisterResponseObject(number, route);
    route->m_awaited |= bit;
    SocketClient::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_NewFuncTipRoute::onServerMsgRecv),
                                                        route);
}

bool QZ_NewFuncTipRoute::isAwaiting(uint16_t number) { return s_route && (s_route->m_awaited & bitOf(number)); }

void QZ_NewFuncTipRoute::destroyInstance() {
    QZ_NewFuncTipRoute* route = s_route;
    // Cleared first, so a later await builds a new object; registrations go before the release,
    // leaving no entry for a freed object.
    s_route = nullptr;
    if (!route) return;
    QZ_Replies::unregisterAll(route);
    route->release();
}

void QZ_NewFuncTipRoute::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer || !(m_awaited & bitOf(number))) return;
    // Bit and registration go before routing, so an await made while routing would not be wiped
    // afterwards.
    m_awaited &= ~bitOf(number);
    SocketClient::getInstance()->unregisterResponseObject(number, this);
    // Must precede route, or it would also remove the text that notice shows.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    route(number, buffer);
}

// 15206: u8 result (0 entered, 1..3 refusals); the others are routed whatever they hold.
void QZ_NewFuncTipRoute::route(uint16_t number, SerBuffer* buffer) {
    switch (number) {
    case kCityInfoReply: {
        ReplyReader reader(buffer);
        uint8_t result = 0;
        // An empty reply opens nothing and shows nothing.
        if (!reader.u8(result)) return;
        if (result == 0)
            enter(3, 40, true);
        else if (result < sizeof(kCityResultTexts) / sizeof(kCityResultTexts[0]))
            notice(kCityResultTexts[result]);
        return;
    }
    case kTalentInfoReply: enter(4, 53, true); return;
    case kBuybackInfoReply: enter(9, 0, false); return;
    case kExtremeInfoReply:
        if (QZ_DataExtreme::getInstance()->getIsOpen())
            notice(kExtremeOpenText);
        else
            enter(3, 47, false);
        return;
    case kWantedInfoReply: enter(12, 54, false); return;
    default: return;
    }
}
