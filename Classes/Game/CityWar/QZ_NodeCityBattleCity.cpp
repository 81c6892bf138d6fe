/*
 * Draws one city of the battle map from the stored city data and opens the matching screen when it
 * is tapped. onResetWnd() works out the marks from the player's guild, the activity phase and the
 * cities the guild already holds. A tap registers for the detail reply, puts up the wait mask and
 * sends the request; the reply handler undoes both and lets the map open the screen that routeOf()
 * picks. The button retains its city record but holds the map only weakly.
 */
#include "Game/CityWar/QZ_NodeCityBattleCity.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_BuffInfo.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace CityBattleKit;

namespace {
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
constexpr float kWait = 20;
const engine::Color3B kOwnColour(255, 0, 0), kOtherColour(255, 255, 255);
}  // namespace

QZ_NodeCityBattleCity* QZ_NodeCityBattleCity::create(CB_CityInfo* city, QZ_LayerCityBattleMap* map, uint32_t cityID) {
    auto* button = new QZ_NodeCityBattleCity();
    return engine::autoreleasedIfInit(button, button->init(city, map, cityID));
}

// Both ends of a range belong to it: 10001 and 19999 give city2, 20001 gives city1. Ids between or
// outside the ranges, such as 20000, take the plain layout.
const char* QZ_NodeCityBattleCity::layoutOf(uint32_t id) {
    if (id >= 10001 && id <= 19999) return "ccbfiles/obj_citybattle_city2.ccbi";
    if (id >= 20001 && id <= 29999) return "ccbfiles/obj_citybattle_city1.ccbi";
    return "ccbfiles/obj_citybattle_city.ccbi";
}

QZ_NodeCityBattleCity::~QZ_NodeCityBattleCity() {
    // A tap may still be waiting for its reply when the button is destroyed, so its registration
    // has to go first.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_city);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pSpriteParticle, m_pGuarderHighestPrice, m_pGuarderName,
                                                               m_pCityName, m_pNodeParticle, m_pNodeFight})
        engine::safeRelease(n);
}

bool QZ_NodeCityBattleCity::init(CB_CityInfo* city, QZ_LayerCityBattleMap* map, uint32_t cityID) {
    if (!QZ_LayerWindow::init()) return false;
    m_cityID = cityID;
    engine::assignRetained(m_city, city);
    m_map = map;
    QZ_LayoutFile::readInto(this, layoutOf(cityID), this);
    onResetWnd();
    return true;
}

void QZ_NodeCityBattleCity::onResetWnd() {
    // Everything optional starts hidden and is switched on below, so a redraw carries no mark over
    // from an earlier phase. The city name is not in the list, as it is always shown.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pGuarderHighestPrice, m_pGuarderName, m_pNodeParticle,
                                                               m_pSpriteParticle, m_pNodeFight})
        show(n, false);
    if (CB_BuffInfo* row = data()->getCityInfoByID(m_cityID)) setText(m_pCityName, row->getName());
    if (!m_city) {
        show(m_pGuarderName, true);
        setText(m_pGuarderName, QZ_TextMgr::getText("30000834"));
        return;
    }
    uint32_t guild = ownGuild();
    uint8_t phase = data()->getActivityState();
    m_bid = false;
    // In phase 1 the guild may bid on a city it holds and on the neighbours of its cities. If it
    // holds city A and A's row lists this city as around it, m_bid becomes true. Guild 0 is left
    // out because unowned cities also carry owner 0 and would match.
    if (guild != 0 && phase == 1)
        for (engine::Ref* o : *data()->getCityList()) {
            auto* held = static_cast<CB_CityInfo*>(o);
            if (held->getOwnerGuildID() != guild) continue;
            CB_BuffInfo* row = data()->getCityInfoByID(held->getCityID());
            if (held->getCityID() == m_cityID || (row && row->isArround(m_cityID))) m_bid = true;
        }
    show(m_pSpriteParticle, m_bid);
    bool own = guild != 0 && m_city->getOwnerGuildID() == guild;
    // The own-city mark replaces the bid mark, but m_bid keeps its value, so getBidFlag() and the
    // visible mark can differ.
    if (own && phase != 0) {
        show(m_pNodeParticle, true);
        show(m_pSpriteParticle, false);
    }
    // A player without a guild sees neither mark, while the flag is set.
    if (guild == 0) {
        show(m_pNodeParticle, false);
        show(m_pSpriteParticle, false);
        m_bid = true;
    }
    if (phase == 1) show(m_pGuarderHighestPrice, true);
    show(m_pGuarderName, true);
    if (m_city->getIsFighting() && (phase == 2 || phase == 3)) show(m_pNodeFight, true);
    uint32_t price = m_city->getMaxAucttionPrice();
    if (m_city->getOwnerGuildID() == 0) {
        setText(m_pGuarderName, QZ_TextMgr::getText("30000835"));
        if (price != 0) setText(m_pGuarderHighestPrice, QZ_Format::fill("%d", price));
    } else {
        setText(m_pGuarderHighestPrice, QZ_Format::fill("%d", price));
        setText(m_pGuarderName, serverName(m_city->getServerID(), m_city->getOwnerGuildName()));
    }
    if (m_pGuarderName) m_pGuarderName->setColor(own ? kOwnColour : kOtherColour);
    // Comes last because it overrides the phase 1 rule above: a price of 0 means there is no bid
    // to show, whoever owns the city.
    if (price == 0) show(m_pGuarderHighestPrice, false);
}

void QZ_NodeCityBattleCity::onCityClicked(engine::Ref*, unsigned int) {
    if (!m_city) return;
    // Registers at the tap and not in init(), so that of all the city buttons on the map only the
    // tapped one handles the reply.
    QZ_Replies::registerAll(this, {CityBattleMsg::kDetailReply}, callfuncND_selector(QZ_NodeCityBattleCity::onServerMsgRecv));
    engine::log("QZ_NodeCityBattleCity : onCityClicked");
    wait(kWait);
    data()->cs_family_city_detail(m_cityID);
}

// 15216: u32 city id, u8 result, then on 0 u16 count and CB_CityDetail entries (into one record).
void QZ_NodeCityBattleCity::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer || number != CityBattleMsg::kDetailReply) return;
    // Registration and mask are removed before anything is read, so the early returns below cannot
    // leave the player behind the mask.
    unlisten(this, number);
    unwait();
    ReplyReader r(buffer);
    uint32_t city = 0;
    uint8_t result = 0;
    if (!r.u32(city) || !r.u8(result)) return;
    if (result == 1) return toast("30000828");
    if (result != 0) return;
    // The map's go methods may replace the screen this button belongs to. The extra reference
    // keeps the button alive until the handler returns.
    engine::RetainScope keep(this);
    CB_CityDetail* detail = readDetail(r);
    // The map is held weakly and may have closed while the request was on its way; then nothing is
    // opened.
    QZ_LayerCityBattleMap* map = m_map.get();
    if (!detail || !map) return;
    switch (routeOf(detail)) {
        case Route::kBidding: map->goMain(detail, m_city, m_pCityName ? m_pCityName->getString() : std::string()); break;
        case Route::kResult: map->goResult(detail); break;
        case Route::kFight: map->goFight(detail); break;
        case Route::kNone: break;
    }
}

bool QZ_NodeCityBattleCity::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pSpriteParticle", engine::Sprite*, m_pSpriteParticle);
    QZ_BIND_MEMBER("m_pGuarderHighestPrice", engine::LabelTTF*, m_pGuarderHighestPrice);
    QZ_BIND_MEMBER("m_pGuarderName", engine::LabelTTF*, m_pGuarderName);
    QZ_BIND_MEMBER("m_pCityName", engine::LabelTTF*, m_pCityName);
    QZ_BIND_MEMBER("m_pNodeParticle", engine::Node*, m_pNodeParticle);
    QZ_BIND_MEMBER("m_pNodeFight", engine::Node*, m_pNodeFight);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleCity::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleCity::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onCityClicked", QZ_NodeCityBattleCity::onCityClicked);
    return nullptr;
}
