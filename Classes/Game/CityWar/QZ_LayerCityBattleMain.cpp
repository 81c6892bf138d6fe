/*
 * Shows one city while guilds bid for it and turns button presses into requests made through the
 * shared city battle data. Answers return through onServerMsgRecv, which chooses by message
 * number: new bids are read into the shown detail itself, and goMain and goFight decide whether a
 * refreshed detail is shown here or in the fight screen. onResetWnd draws from m_detail, so a
 * reply changes the detail first and marks the screen dirty afterwards. A one-second timer draws
 * the count-down and asks for a new detail once the time has run out.
 */
#include "Game/CityWar/QZ_LayerCityBattleMain.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_AuctionInfo.h"
#include "Game/CityWar/CB_BuffInfo.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_RoleInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleFighte.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/CityWar/QZ_LayerCityBattlePriceList.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace CityBattleKit;
using namespace CityBattleMsg;

namespace {
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
constexpr float kWait = 20;
}  // namespace

QZ_LayerCityBattleMain* QZ_LayerCityBattleMain::create(CB_CityDetail* detail, const std::string& cityName) {
    auto* screen = new QZ_LayerCityBattleMain();
    return engine::autoreleasedIfInit(screen, screen->init(detail, cityName));
}

QZ_LayerCityBattleMain::QZ_LayerCityBattleMain() {
    // Fetches the manager before registering, so that it exists by the time a reply arrives.
    data();
    QZ_Replies::registerAll(this, {kPhasePush, kGuardReply, kAuctionReply, kDetailReply, kActiveBuffReply, kCityInfoReply},
                            callfuncND_selector(QZ_LayerCityBattleMain::onServerMsgRecv));
}

QZ_LayerCityBattleMain::~QZ_LayerCityBattleMain() { QZ_Replies::unregisterAll(this); }

bool QZ_LayerCityBattleMain::init(CB_CityDetail* detail, const std::string& cityName) {
    if (!QZ_LayerWindow::init()) return false;
    m_name = cityName;
    // Must come before TimeTick and onResetWnd: the first may ask for this city's detail, the
    // second stops after hiding the buttons when there is no detail.
    setDetail(detail);
    QZ_LayoutFile::readInto(this, kLayout, this);
    setText(m_pChapterText, QZ_TextMgr::getText("30000836"));
    show(m_pGuarderCountDown, true);
    // Draws the count-down at once instead of a second later, when the timer first fires.
    TimeTick(0);
    schedule(schedule_selector(QZ_LayerCityBattleMain::TimeTick), 1.0f);
    onResetWnd();
    return true;
}

// Starts with the optional buttons hidden and then shows those that fit: with bids the price list,
// the guard list and the button for a further bid, without bids the button for the first one. A
// detail that is set must come with a bid list and a guarder, as both are used directly.
void QZ_LayerCityBattleMain::onResetWnd() {
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pFight, m_pControlPriceList, m_pBuyFirst, m_pBuyOther, m_pAdmire})
        show(n, false);
    if (!m_detail) return;
    engine::Array* bids = m_detail->getAuctionList();
    bool hasBids = bids->count() > 0;
    if (hasBids) {
        for (engine::Node* n : std::initializer_list<engine::Node*>{m_pControlPriceList, m_pControlGuardList, m_pBuyOther})
            show(n, true);
    } else {
        show(m_pBuyFirst, true);
    }
    setText(m_pGuarderUnionName, m_detail->getOwnerGuildName());
    setText(m_pGuarderName, m_detail->getGuarder()->getName());
    setText(m_pGuarderFoodNumber, QZ_Format::fill("%d", m_detail->getGuildRice()));
    // Rank and own bid stay at 0 when the own guild has no bid in the list.
    setText(m_pGuarderRank, "0");
    setText(m_pMyGiveRice, "0");
    uint32_t guild = ownGuild();
    // The rank is the place in the list, so the bids must come in rank order: an own bid at index
    // 2 shows as "3". The guarder's server number is found through a bid of the owner's guild,
    // giving for example "Guard-12" for server 12; without such a bid the plain name set above
    // stays.
    for (unsigned i = 0; i < bids->count(); ++i) {
        auto* b = CityBattleLists::at<CB_AuctionInfo>(bids, i);
        if (b->getGuildID() == guild) {
            setText(m_pGuarderRank, QZ_Format::fill("%d", i + 1));
            setText(m_pMyGiveRice, QZ_Format::fill("%d", b->getAuctionPrice()));
        }
        if (b->getGuildID() == m_detail->getOwnerGuildID())
            setText(m_pGuarderName, QZ_Format::fill("%s-%d", m_detail->getGuarder()->getName(), b->getServerID()));
    }
    setText(m_pGuarderResouce, QZ_Format::fill("%llu", QZ_GuildDataManager::getInstance()->getRice()));
    // A city without a row in the manager's table leaves the name label as it was.
    if (CB_BuffInfo* row = data()->getCityInfoByID(m_detail->getCityID())) setText(m_pCityName, row->getName());
    // Index 0 is taken as the highest bid, in line with the rank above; hasBids keeps an empty
    // list from being indexed.
    if (hasBids)
        setText(m_pGuarderHighestPrice, QZ_Format::fill("%d", CityBattleLists::at<CB_AuctionInfo>(bids, 0)->getAuctionPrice()));
    showBuffs();
}

// getRemainTime() is used as an end time, not a duration: an end of 1000 at server time 940 leaves
// 60. Working from the difference means a late tick causes no drift. At exactly 0 the timer runs
// on; below 0 it stops before asking for the detail, so the request is not repeated every second.
void QZ_LayerCityBattleMain::TimeTick(float) {
    int64_t remaining = static_cast<int64_t>(data()->getRemainTime()) - serverTime();
    setText(m_pGuarderCountDown, countdownText(remaining));
    if (remaining >= 0) return;
    unschedule(schedule_selector(QZ_LayerCityBattleMain::TimeTick));
    data()->cs_family_city_detail(cityID());
}

// --- buttons

void QZ_LayerCityBattleMain::bid(uint8_t tier) {
    // Tier 0 comes from the buy button, 1 to 3 from the low, medium and high price buttons. The
    // wait starts before the request goes out, and onAuctionReply ends it when the new bids
    // arrive.
    wait(kWait);
    data()->cs_family_city_auction(tier, cityID());
}

void QZ_LayerCityBattleMain::onBuyClicked(engine::Ref*, unsigned int) { bid(0); }
void QZ_LayerCityBattleMain::onPriceLowClicked(engine::Ref*, unsigned int) { bid(1); }
void QZ_LayerCityBattleMain::onPriceMediumClicked(engine::Ref*, unsigned int) { bid(2); }
void QZ_LayerCityBattleMain::onPriceHighClicked(engine::Ref*, unsigned int) { bid(3); }

void QZ_LayerCityBattleMain::onPriceListClicked(engine::Ref*, unsigned int) {
    // Hands over the detail's own array, the one onAuctionReply reads new bids into.
    if (m_detail) pushLayer(QZ_LayerCityBattlePriceList::create(m_detail->getAuctionList()), false);
}

void QZ_LayerCityBattleMain::onGuardListClicked(engine::Ref*, unsigned int) {
    wait(kWait);
    data()->cs_family_city_guard(cityID());
}

void QZ_LayerCityBattleMain::onWorldMapClicked(engine::Ref*, unsigned int) {
    if (ancestor<QZ_LayerCityBattleMap>(this)) {
        // This screen answers a city list by asking for its city's detail. It stops listening
        // before it requests the list for the map, or leaving would set off one more detail
        // request.
        unlisten(this, kCityInfoReply);
        data()->cs_family_city_info();
    }
    backToMap(false);
}

void QZ_LayerCityBattleMain::goGuaderList(engine::Array* guards) { goGuardlist(guards); }

// --- replies

void QZ_LayerCityBattleMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("%d", static_cast<int>(number));
    ReplyReader r(buffer);
    switch (number) {
        // A new city list may mean that this city has changed too, so its detail is asked for
        // again. The parameter hides the file's data() function, hence the leading colons.
        case kCityInfoReply: ::data()->cs_family_city_detail(cityID()); break;
        case kAuctionReply: onAuctionReply(r); break;
        case kGuardReply: {
            // The screen's own texts follow the manager's, after the boxes have gone.
            int result = onGuardReply(r);
            if (result == 1) toast("30000785");
            if (result == 2) toast("30000786");
            break;
        }
        case kDetailReply: onDetailReply(r, "30000790"); break;
        case kPhasePush: dirty(); break;
        case kActiveBuffReply: onBuffReply(r); break;
        default: break;
    }
}

// 15212: u8 (not used), u32 city id, u8 result, then on 0 u16 count and CB_AuctionInfo bids.
void QZ_LayerCityBattleMain::onAuctionReply(ReplyReader& r) {
    uint32_t city = 0;
    uint8_t result = 0;
    r.skip(1);
    // Bids for another city are dropped before the shown list is touched. If the city id cannot be
    // read, the comparison is skipped and reading the result decides.
    if (r.u32(city) && city != cityID()) {
        engine::log("===get SC_FAMILY_CITY_AUCTION from other city(%d), curCityId(%d)====", static_cast<int>(city),
                    static_cast<int>(cityID()));
        return;
    }
    if (!r.u8(result) || result != 0 || !m_detail) return;
    unwait();
    engine::Array* bids = m_detail->getAuctionList();
    // Reads into the array the detail already holds, so the next redraw and the price list find
    // the new bids without another setDetail.
    CityBattleLists::read<CB_AuctionInfo>(r, bids, true);
    for (unsigned i = 0; i < bids->count(); ++i) {
        auto* b = CityBattleLists::at<CB_AuctionInfo>(bids, i);
        engine::log("SC_FAMILY_CITY_AUCTION start MyGId=%d, auctionGId=%d, Price=%d, ", static_cast<int>(ownGuild()),
                    static_cast<int>(b->getGuildID()), static_cast<int>(b->getAuctionPrice()));
    }
    engine::log("onServerMsgRecv SC_FAMILY_CITY_AUCTION ::::: %u ", bids->count());
    dirty();
}

// --- following a refreshed detail

void QZ_LayerCityBattleMain::goMain(CB_CityDetail* detail) {
    // A city without bids skips the bidding rule, so its detail is taken whatever the rule would
    // say.
    if (detail->getAuctionList()->count() > 0 && !mayOpenBidding(detail->getCityID())) return;
    setDetail(detail);
    dirty();
}

void QZ_LayerCityBattleMain::goFight(CB_CityDetail* detail) {
    engine::log("getOwnerGuildID : %d ", static_cast<int>(detail->getOwnerGuildID()));
    // fightRefusal gives a text key when the player may not enter and null otherwise. The fight
    // screen takes this one's place, whereas the map pushes it on top of itself.
    if (const char* refusal = fightRefusal(detail)) return refuse(refusal);
    replaceLayer(QZ_LayerCityBattleFighte::create(detail), false);
}

engine::SEL_ControlHandler QZ_LayerCityBattleMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    // The strings must match the selector names in the layout exactly; a name not listed here
    // resolves to null.
    QZ_BIND_CONTROL("onGuardListClicked", QZ_LayerCityBattleMain::onGuardListClicked);
    QZ_BIND_CONTROL("onPriceListClicked", QZ_LayerCityBattleMain::onPriceListClicked);
    QZ_BIND_CONTROL("onWorldMapClicked", QZ_LayerCityBattleMain::onWorldMapClicked);
    QZ_BIND_CONTROL("onGuardClicked", QZ_LayerCityBattleMain::onGuardClicked);
    QZ_BIND_CONTROL("onPriceLowClicked", QZ_LayerCityBattleMain::onPriceLowClicked);
    QZ_BIND_CONTROL("onPriceMediumClicked", QZ_LayerCityBattleMain::onPriceMediumClicked);
    QZ_BIND_CONTROL("onPriceHighClicked", QZ_LayerCityBattleMain::onPriceHighClicked);
    QZ_BIND_CONTROL("onBuyClicked", QZ_LayerCityBattleMain::onBuyClicked);
    return nullptr;
}
