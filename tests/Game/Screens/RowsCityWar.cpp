// Rows of the city battle's screens: the map, the city screens, the lists, records and defence
// screens, on the sample city table with three cities in the manager's list (one held by the
// player's guild).
#include "Game/CityWar/CB_AuctionInfo.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_FightProgress.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CB_GuildMemberInfo.h"
#include "Game/CityWar/CB_RankInfo.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CB_Worship.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleFightInfomation.h"
#include "Game/CityWar/QZ_LayerCityBattleFighte.h"
#include "Game/CityWar/QZ_LayerCityBattleGuardlist.h"
#include "Game/CityWar/QZ_LayerCityBattleMain.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/CityWar/QZ_LayerCityBattlePriceList.h"
#include "Game/CityWar/QZ_LayerCityBattleRankList.h"
#include "Game/CityWar/QZ_LayerCityBattleRecord.h"
#include "Game/CityWar/QZ_LayerCityBattleResult.h"
#include "Game/CityWar/QZ_LayerCityBattleResultBuild.h"
#include "Game/CityWar/QZ_LayerCityBattleResultBuy.h"
#include "Game/CityWar/QZ_LayerCityBattleResultCompare.h"
#include "Game/CityWar/QZ_LayerCityBattleWorshipAllReward.h"
#include "Game/CityWar/QZ_NodeCityBattleCity.h"
#include "Game/CityWar/QZ_NodeCityBattleFightInfomation.h"
#include "Game/CityWar/QZ_NodeCityBattleFreedomHire.h"
#include "Game/CityWar/QZ_NodeCityBattleGuard.h"
#include "Game/CityWar/QZ_NodeCityBattlePrice.h"
#include "Game/CityWar/QZ_NodeCityBattleRank1.h"
#include "Game/CityWar/QZ_NodeCityBattleRank2.h"
#include "Game/CityWar/QZ_NodeCityBattleRankGuild.h"
#include "Game/CityWar/QZ_NodeCityBattleRecord.h"
#include "Game/CityWar/QZ_NodeCityBattleResultAddGuard.h"
#include "Game/CityWar/QZ_NodeCityBattleResultCompare.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "support/GuildSample.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// n rewards, items and generals in turn.
engine::Array* worshipRewards(int n) {
    engine::Array* a = engine::Array::create();
    // Even indices give type 1 with id 30001 and odd ones type 2 with id 1001, two of each. For n
    // = 6 that makes three items and three generals.
    for (int i = 0; i < n; ++i) a->addObject(QZ_RewardData::makeValue(i % 2 ? 2 : 1, i % 2 ? 1001 : 30001, 2));
    return a;
}

// n bids of falling prices.
engine::Array* bids(int n) {
    engine::Array* a = engine::Array::create();
    for (int i = 0; i < n; ++i) {
        CB_AuctionInfo* b = CB_AuctionInfo::create();
        b->setGuildLevel(static_cast<uint8_t>(i + 1));
        // Prices run 500, 400, 300 for the three bids of the list row. The sixth would reach 0,
        // and a seventh would go negative and wrap to a huge unsigned price, so keep n at six or
        // below.
        b->setAuctionPrice(static_cast<uint32_t>(500 - i * 100));
        b->setServerID(1);
        b->setName("Guild" + std::to_string(i));
        a->addObject(b);
    }
    return a;
}

// n guards.
engine::Array* guards(int n) {
    engine::Array* a = engine::Array::create();
    for (int i = 0; i < n; ++i) {
        CB_FighterInfo* g = CB_FighterInfo::create();
        g->setName("Guard" + std::to_string(i));
        // Names, powers and sexes all follow the index: Guard0 has 1000 and is male, Guard1 has
        // 1001 and is not. Two guards are therefore enough to show both sexes.
        g->setFightPower(static_cast<uint32_t>(1000 + i));
        g->setIsMale(i % 2 == 0);
        a->addObject(g);
    }
    return a;
}


// The manager is a singleton, so what one row puts in it is still there for the next. Rows that
// depend on its contents call cities() first.
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
constexpr uint32_t kGuild = 77;  // the sample guild's id

// The manager's phase and three cities: 10001 held by the player's guild, 10002 free, 20001 held
// by another guild and fighting.
void cities(uint8_t phase) {
    // The player's guild is seeded before the manager is told its id, so that both agree on who
    // the player belongs to.
    testsupport::seedPlayersGuild();
    data()->setActivityState(phase);
    data()->setGuildID(kGuild);
    // This is the manager's own list, edited in place. It is emptied first because several rows
    // call this function, and the cities of an earlier row would otherwise pile up in front of the
    // new ones.
    engine::Array* list = data()->getCityList();
    list->removeAllObjects();
    struct Row {
        uint32_t id, owner, price;
        bool fighting;
    };
    // The order matters, since cityAt() picks by position: index 0 is 10001, index 1 is the free
    // 10002 and index 2 is 20001. Rows that need a city without an owner rely on index 1.
    for (Row r : {Row{10001, kGuild, 800, false}, Row{10002, 0, 300, false}, Row{20001, 302, 1200, true}}) {
        CB_CityInfo* c = CB_CityInfo::create();
        c->setCityID(r.id);
        c->setOwnerGuildID(r.owner);
        // An owner id of 0 means nobody holds the city, so the owner name is left empty to match.
        // 10001 and 20001 both get "Owner", and they differ by guild id alone.
        c->setOwnerGuildName(r.owner ? "Owner" : "");
        c->setMaxAucttionPrice(r.price);
        c->setServerID(1);
        c->setIsFighting(r.fighting);
        list->addObject(c);
    }
}

// Call cities() first; it leaves valid indices 0 to 2. The city returned is the manager's own
// object and not a copy made for the row.
CB_CityInfo* cityAt(unsigned i) { return static_cast<CB_CityInfo*>(data()->getCityList()->objectAtIndex(i)); }

// A detail of city 10001 held by the player's guild, with a bid, a progress entry of the guild and a
// worship entry.
CB_CityDetail* detail(uint8_t phase) {
    CB_CityDetail* d = CB_CityDetail::create();
    d->setCityID(10001);
    // The same owner that cities() gives 10001, so the detail and the manager's list tell the same
    // story about this city.
    d->setOwnerGuildID(kGuild);
    // The phase is held both here and in the manager. Rows that call cities() as well pass the
    // same number to both, such as 2 and 2 for the fight screen, so that the screen never sees two
    // different phases.
    d->setActivityState(phase);
    d->setBuffLevel(1);
    CB_AuctionInfo* bid = CB_AuctionInfo::create();
    // The bid carries the player's guild id, which makes it the player's own bid and not a
    // rival's. Its price of 500 is below the 800 that cities() sets as the top price of 10001.
    bid->setGuildID(kGuild);
    bid->setAuctionPrice(500);
    d->getAuctionList()->addObject(bid);
    CB_FightProgress* p = CB_FightProgress::create();
    p->setType(1);
    p->setAttackName("Cao");
    p->setDefenceName("Liu");
    d->getProgressList()->addObject(p);
    // The entry keeps the values that create() gives it; here it matters that the list is not
    // empty.
    d->getWorshipList()->addObject(CB_Worship::create());
    return d;
}

engine::Array* fighters(int n, uint32_t firstRole) {
    engine::Array* a = engine::Array::create();
    for (int i = 0; i < n; ++i) {
        CB_FighterInfo* f = CB_FighterInfo::create();
        // Role ids count up from firstRole, so fighters(2, 100) gives 100 and 101. Names restart
        // at F0 for each list, which means two lists built for opposite sides share names and are
        // told apart by their ids.
        f->setRoleID(firstRole + static_cast<uint32_t>(i));
        f->setName("F" + std::to_string(i));
        a->addObject(f);
    }
    return a;
}

// A schedule of three duels between two attackers and two defenders, started long ago.
CB_FightInfomation* schedule() {
    CB_FightInfomation* info = CB_FightInfomation::create();
    // Start 1 plus three intervals of 60 comes to 181, tiny beside a clock that counts seconds
    // from 1970. The whole schedule is thus over, and the result does not depend on when the test
    // runs.
    info->setStartTime(1);
    info->setIntervalTime(60);
    // The ids of the two sides are kept apart, 100 and 101 against 200 and 201, because the
    // replays below refer to fighters by role id.
    info->getAttackList()->addObjectsFromArray(fighters(2, 100));
    info->getDefenceList()->addObjectsFromArray(fighters(2, 200));
    for (int i = 0; i < 3; ++i) {
        CB_Replay* r = CB_Replay::create();
        // Record ids are 900, 901 and 902, so each replay can be told from the others even though
        // the rest of its fields are equal. The index is widened before the addition to fit the
        // 64-bit id.
        r->setRecordUID(900 + static_cast<uint64_t>(i));
        // All three duels pair role 100 with role 200, the first fighter of each side. Fighters
        // 101 and 201 are in the schedule without a duel of their own. These ids have to match the
        // lists filled above.
        r->setAttackRoleID(100);
        r->setDefenceRoleID(200);
        r->setAttackName("A");
        r->setDefenceName("D");
        info->getReplayList()->addObject(r);
    }
    return info;
}

engine::Array* prices() {
    engine::Array* a = engine::Array::create();
    // Arrays hold engine objects, so each plain number is wrapped in an Integer before it is
    // added.
    for (int p : {100, 200, 300, 400}) a->addObject(engine::Integer::create(p));
    return a;
}

// A row drawn around its origin, put at the window's centre.
engine::Node* centred(Ctx& c, QZ_LayerWindow* row) {
    // The position is set before the row is pushed. A null row skips this step and goes on to push
    // as it is.
    if (row) row->setPosition(engine::Point(160, 240));
    return c.push(row);
}

// The selectors of the shared city layout that each city screen leaves to the others.
const char* const kBidSelectors = "onBuyClicked onPriceLowClicked onPriceMediumClicked onPriceHighClicked";
// The show selectors belong to the fight screen, so the rows of the bid and result screens both
// pass this list to others().
const char* const kFightSelectors = "onShowInfoClicked onShowFightClicked";
const char* const kResultSelectors = "onAdmireClicked onAdmireClicked2 onAdmireBuyClicked onAdmireBuildClicked";
// Builds the text that names the class answering for a group of selectors: the owner, a colon,
// then each list after a space. With owner "X" and the lists "a b" and "c" the result is "X: a b
// c". The same form is written out by hand in kFrameSections.
std::string others(const char* owner, std::initializer_list<const char*> lists) {
    std::string out = std::string(owner) + ":";
    // The lists already have spaces between their names, so one space in front of each list is
    // enough to keep the last name of one apart from the first name of the next.
    for (const char* l : lists) out += std::string(" ") + l;
    return out;
}

// The sections of the list frame that the list popups hide.
const char* const kFrameSections =
    "QZ_LayerCityBattleRecord: onFirstClicked onSecondClicked onThirdClicked onSelfClicked onAttackClicked "
    "onDefenceClicked onAdmireBuyClicked";

}  // namespace

// Rows for the list popups and their entries. Where a row ends with a text such as kFrameSections,
// each selector named there must have a line in the expected text that points to the same class,
// as in "onFirstClicked: QZ_LayerCityBattleRecord's". Change the two together.
QZ_SCREEN_ROWS(citywar) = {
    {"QZ_LayerCityBattleGuardlist", "", [](Ctx& c) { return c.push(QZ_LayerCityBattleGuardlist::create(guards(2))); },
        "onFirstClicked: QZ_LayerCityBattleRecord's\n"
        "onSecondClicked: QZ_LayerCityBattleRecord's\n"
        "onThirdClicked: QZ_LayerCityBattleRecord's\n"
        "onSelfClicked: QZ_LayerCityBattleRecord's\n"
        "onAttackClicked: QZ_LayerCityBattleRecord's\n"
        "onDefenceClicked: QZ_LayerCityBattleRecord's\n"
        "onAdmireBuyClicked: QZ_LayerCityBattleRecord's\n"
        "onCloseClicked: -QZ_LayerCityBattleGuardlist\n", 1.5f, kFrameSections},
    {"QZ_NodeCityBattleGuard", "", [](Ctx& c) {
         // The node shows a single guard, so a list of one is built and its first element taken:
         // Guard0, power 1000, male.
         return c.add(QZ_NodeCityBattleGuard::create(static_cast<CB_FighterInfo*>(guards(1)->objectAtIndex(0)))); },
        "(no selectors)\n"},
    {"QZ_LayerCityBattlePriceList", "", [](Ctx& c) { return c.push(QZ_LayerCityBattlePriceList::create(bids(3))); },
        "onFirstClicked: QZ_LayerCityBattleRecord's\n"
        "onSecondClicked: QZ_LayerCityBattleRecord's\n"
        "onThirdClicked: QZ_LayerCityBattleRecord's\n"
        "onSelfClicked: QZ_LayerCityBattleRecord's\n"
        "onAttackClicked: QZ_LayerCityBattleRecord's\n"
        "onDefenceClicked: QZ_LayerCityBattleRecord's\n"
        "onAdmireBuyClicked: QZ_LayerCityBattleRecord's\n"
        "onCloseClicked: -QZ_LayerCityBattlePriceList\n", 1.5f, kFrameSections},
    {"QZ_NodeCityBattlePrice", "", [](Ctx& c) {
         engine::Array* list = bids(1);
         // Takes the one bid of the list, with guild level 1 and price 500.
         auto* row = QZ_NodeCityBattlePrice::create(static_cast<CB_AuctionInfo*>(list->objectAtIndex(0)), 1);
         row->setUserObject(list);  // the bid lives as long as the row, as the list screen keeps it
         return c.add(row); },
        "(no selectors)\n"},
    {"QZ_LayerCityBattleWorshipAllReward", "", [](Ctx& c) {
         auto* p = QZ_LayerCityBattleWorshipAllReward::create(worshipRewards(6));
         // The probe is attached before the popup is shown. The expected text for onCommitClicked
         // ends in "callback", which depends on this line.
         p->setCallBack(c.probe(), callfuncO_selector(CallbackProbe::calledO));
         p->setCityNumber(3);
         return c.push(p); },
        "onIconClick: disabled\n"
        "onIconClick#2: disabled\n"
        "onCommitClicked: -QZ_LayerCityBattleWorshipAllReward, callback\n"},
};

// Classes listed here have no row of their own, each with the reason. A base class is covered
// through the rows of its subclasses.
QZ_SCREEN_OMISSIONS(citywar) = {
    {"QZ_LayerCityBattleListFrame", "the base of the list popups: each subclass has its own row"},
};

// Rows for the map, the city screens and their popups. Those that read the manager call cities()
// before they create the screen, with phase 1 for the map, ranking and bidding, 2 for the fight
// and 4 for the result and its popups.
QZ_SCREEN_ROWS(citybattle) = {
    {"QZ_LayerCityBattleMap", "", [](Ctx& c) {
         // The manager has to hold its cities before the map is created, since create() is given
         // no data.
         cities(1);
         return c.push(QZ_LayerCityBattleMap::create()); },
        "onMyCityClicked: +QZ_LayerCityBattleRankList, -QZ_LayerCityBattleMap\n"
        "onBigerClicked: ran\n"
        "onLowerClicked: ran\n"
        "onHelpClicked: +QZ_LayerCityBattleHelp, -QZ_LayerCityBattleMap\n"},
    {"QZ_NodeCityBattleCity", "", [](Ctx& c) {
         cities(1);
         // Index 1 is city 10002, the same id as the last argument. If the order of the cities
         // changes, both have to change.
         return centred(c, QZ_NodeCityBattleCity::create(cityAt(1), nullptr, 10002)); },
        "onCityClicked: send 15215, removeALLMessage, wait(20)\n"},
    {"QZ_LayerCityBattleMain", "", [](Ctx& c) {
         cities(1);
         // Phase 1 is the bidding phase, so this screen answers for the three price selectors. The
         // fight and result selectors are left to the result screen, as the last field of the row
         // says.
         return c.push(QZ_LayerCityBattleMain::create(detail(1), "Luoyang")); },
        "onShowInfoClicked: QZ_LayerCityBattleResult's\n"
        "onShowFightClicked: QZ_LayerCityBattleResult's\n"
        "onAdmireClicked: QZ_LayerCityBattleResult's\n"
        "onAdmireClicked2: QZ_LayerCityBattleResult's\n"
        "onAdmireBuyClicked: QZ_LayerCityBattleResult's\n"
        "onAdmireBuildClicked: QZ_LayerCityBattleResult's\n"
        "onBuyClicked: hidden\n"
        "onPriceLowClicked: send 15211, removeALLMessage, wait(20)\n"
        "onPriceMediumClicked: send 15211, removeALLMessage, wait(20)\n"
        "onPriceHighClicked: send 15211, removeALLMessage, wait(20)\n"
        "onGuardClicked: ran\n"
        "onPriceListClicked: +QZ_LayerCityBattlePriceList\n"
        "onGuardListClicked: send 15213, removeALLMessage, wait(20)\n"
        "onWorldMapClicked: -QZ_LayerCityBattleMain\n", 1.5f, others("QZ_LayerCityBattleResult", {kFightSelectors, kResultSelectors})},
    {"QZ_LayerCityBattleFighte", "", [](Ctx& c) {
         cities(2);
         // In phase 2 the two show selectors send requests. The bid and result selectors are left
         // to the result screen's row.
         return c.push(QZ_LayerCityBattleFighte::create(detail(2))); },
        "onShowInfoClicked: send 15237, removeALLMessage, wait(20)\n"
        "onShowFightClicked: send 15237, removeALLMessage, wait(20)\n"
        "onAdmireClicked: QZ_LayerCityBattleResult's\n"
        "onAdmireClicked2: QZ_LayerCityBattleResult's\n"
        "onAdmireBuyClicked: QZ_LayerCityBattleResult's\n"
        "onAdmireBuildClicked: QZ_LayerCityBattleResult's\n"
        "onBuyClicked: QZ_LayerCityBattleResult's\n"
        "onPriceLowClicked: QZ_LayerCityBattleResult's\n"
        "onPriceMediumClicked: QZ_LayerCityBattleResult's\n"
        "onPriceHighClicked: QZ_LayerCityBattleResult's\n"
        "onGuardClicked: ran\n"
        "onPriceListClicked: hidden\n"
        "onGuardListClicked: send 15213, removeALLMessage, wait(20)\n"
        "onWorldMapClicked: -QZ_LayerCityBattleFighte\n", 1.5f, others("QZ_LayerCityBattleResult", {kBidSelectors, kResultSelectors})},
    {"QZ_LayerCityBattleResult", "", [](Ctx& c) {
         cities(4);
         // In phase 4 the admire, buy and build selectors are this screen's own. The main screen
         // is named for the rest, since the result row cannot point to itself.
         return c.push(QZ_LayerCityBattleResult::create(detail(4))); },
        "onShowInfoClicked: QZ_LayerCityBattleMain's\n"
        "onShowFightClicked: QZ_LayerCityBattleMain's\n"
        "onAdmireClicked: send 15225, removeALLMessage, wait(15)\n"
        "onAdmireClicked2: hidden\n"
        "onAdmireBuyClicked: send 15219, removeALLMessage, wait(15)\n"
        "onAdmireBuildClicked: send 15223, removeALLMessage, wait(20)\n"
        "onBuyClicked: QZ_LayerCityBattleMain's\n"
        "onPriceLowClicked: QZ_LayerCityBattleMain's\n"
        "onPriceMediumClicked: QZ_LayerCityBattleMain's\n"
        "onPriceHighClicked: QZ_LayerCityBattleMain's\n"
        "onGuardClicked: ran\n"
        "onPriceListClicked: hidden\n"
        "onGuardListClicked: hidden\n"
        "onWorldMapClicked: -QZ_LayerCityBattleResult\n", 1.5f, others("QZ_LayerCityBattleMain", {kBidSelectors, kFightSelectors})},
    {"QZ_LayerCityBattleFightInfomation", "", [](Ctx& c) {
         return c.push(QZ_LayerCityBattleFightInfomation::create(schedule())); },
        "onFirstClicked: QZ_LayerCityBattleRecord's\n"
        "onSecondClicked: QZ_LayerCityBattleRecord's\n"
        "onThirdClicked: QZ_LayerCityBattleRecord's\n"
        "onSelfClicked: QZ_LayerCityBattleRecord's\n"
        "onAttackClicked: QZ_LayerCityBattleRecord's\n"
        "onDefenceClicked: QZ_LayerCityBattleRecord's\n"
        "onAdmireBuyClicked: QZ_LayerCityBattleRecord's\n"
        "onCloseClicked: -QZ_LayerCityBattleFightInfomation\n", 1.5f, kFrameSections},
    {"QZ_NodeCityBattleFightInfomation", "", [](Ctx& c) {
         CB_FightInfomation* info = schedule();
         // The fighter comes from the same schedule that is passed beside it. This one has role id
         // 100, the attacker in all three replays, so the row has duels to show for him.
         auto* row = QZ_NodeCityBattleFightInfomation::create(
             static_cast<CB_FighterInfo*>(info->getAttackList()->objectAtIndex(0)), info);
         return centred(c, row); },
        "(no selectors)\n"},
    {"QZ_LayerCityBattleRecord", "", [](Ctx& c) { return c.push(QZ_LayerCityBattleRecord::create(schedule())); },
        "onFirstClicked: disabled\n"
        "onSecondClicked: -QZ_NodeCityBattleRecord, -QZ_NodeCityBattleRecord, -QZ_NodeCityBattleRecord\n"
        "onThirdClicked: -QZ_NodeCityBattleRecord, -QZ_NodeCityBattleRecord, -QZ_NodeCityBattleRecord\n"
        "onSelfClicked: -QZ_NodeCityBattleRecord, -QZ_NodeCityBattleRecord, -QZ_NodeCityBattleRecord\n"
        "onAttackClicked: QZ_LayerCityBattleResultCompare's\n"
        "onDefenceClicked: QZ_LayerCityBattleResultCompare's\n"
        "onAdmireBuyClicked: QZ_LayerCityBattleResultCompare's\n"
        "onCloseClicked: -QZ_LayerCityBattleRecord\n", 1.5f, "QZ_LayerCityBattleResultCompare: onAttackClicked onDefenceClicked onAdmireBuyClicked"},
    {"QZ_NodeCityBattleRecord", "", [](Ctx& c) {
         CB_FightInfomation* info = schedule();
         // Replay 0, with record id 900, is passed together with the schedule that contains it, so
         // the row and its schedule stay consistent.
         return centred(c, QZ_NodeCityBattleRecord::create(
                               static_cast<CB_Replay*>(info->getReplayList()->objectAtIndex(0)), info)); },
        "onShowClicked: send 15231, removeALLMessage, wait(20)\n"},
    {"QZ_LayerCityBattleRankList", "", [](Ctx& c) {
         cities(1);
         // No argument data is given; the cities the screen can draw on are those that cities(1)
         // put in the manager.
         return c.push(QZ_LayerCityBattleRankList::create(nullptr)); },
        "onCityListClicked: disabled\n"
        "onCityRankClicked: send 15234, removeALLMessage, wait(20)\n"
        "onMyCityClicked: send 15205, removeALLMessage, wait(20)\n"
        "onGuildClicked: send 15241, removeALLMessage, wait(20)\n"
        "onCloseClick: -QZ_LayerCityBattleRankList\n"},
    {"QZ_NodeCityBattleRank2", "", [](Ctx& c) {
         cities(1);
         // City 10002 has no owner and no fight, the plainest case for a ranking entry with a go
         // button.
         return centred(c, QZ_NodeCityBattleRank2::create("", cityAt(1), nullptr)); },
        "onGoClicked: send 15215, removeALLMessage, wait(20)\n"},
    {"QZ_NodeCityBattleRank1", "", [](Ctx& c) {
         CB_RankInfo* r = CB_RankInfo::create();
         // The rank is set before create(), because the node receives the finished record.
         r->setRank(2);
         r->setFamilyName("Shu");
         auto* row = QZ_NodeCityBattleRank1::create(r);
         return centred(c, row); },
        "(no selectors)\n"},
    {"QZ_NodeCityBattleRankGuild", "", [](Ctx& c) {
         cities(1);
         CB_GuildMemberInfo* m = CB_GuildMemberInfo::create();
         // City 10001 is in the manager's list after cities(1) and belongs to guild 77, so the
         // member's city can be looked up there.
         m->setCityID(10001);
         m->setName("Zhang");
         return centred(c, QZ_NodeCityBattleRankGuild::create(m)); },
        "(no selectors)\n"},
    {"QZ_LayerCityBattleResultBuy", "", [](Ctx& c) {
         cities(4);
         // The detail uses phase 4 like the manager. The hire and guard selectors of the shared
         // layout are left to the build popup in the next row.
         return c.push(QZ_LayerCityBattleResultBuy::create(detail(4))); },
        "onAttackClicked: send 15223, removeALLMessage, wait(20)\n"
        "onLifeClicked: ran\n"
        "onCommonHireClick: QZ_LayerCityBattleResultBuild's\n"
        "onFreedomHireClick: QZ_LayerCityBattleResultBuild's\n"
        "onLowGuardClicked: QZ_LayerCityBattleResultBuild's\n"
        "onMediumGuardClicked: QZ_LayerCityBattleResultBuild's\n"
        "onHighGuardClicked: QZ_LayerCityBattleResultBuild's\n"
        "onCloseClicked: -QZ_LayerCityBattleResultBuy\n", 1.5f,
        "QZ_LayerCityBattleResultBuild: onCommonHireClick onFreedomHireClick onLowGuardClicked onMediumGuardClicked "
        "onHighGuardClicked"},
    {"QZ_LayerCityBattleResultBuild", "", [](Ctx& c) {
         cities(4);
         // Four prices are passed, 100 to 400, with 0 as the last argument. This row and the one
         // above divide the layout: attack and life belong to the buy popup, the hire and guard
         // selectors to this one.
         return c.push(QZ_LayerCityBattleResultBuild::create(detail(4), prices(), 0)); },
        "onAttackClicked: QZ_LayerCityBattleResultBuy's\n"
        "onLifeClicked: QZ_LayerCityBattleResultBuy's\n"
        "onCommonHireClick: ran\n"
        "onFreedomHireClick: ran\n"
        "onLowGuardClicked: send 15221, removeALLMessage, wait(20)\n"
        "onMediumGuardClicked: send 15221, removeALLMessage, wait(20)\n"
        "onHighGuardClicked: send 15221, removeALLMessage, wait(20)\n"
        "onCloseClicked: -QZ_LayerCityBattleResultBuild\n", 1.5f, "QZ_LayerCityBattleResultBuy: onAttackClicked onLifeClicked"},
    {"QZ_NodeCityBattleFreedomHire", "", [](Ctx& c) {
         // Seeds just the guild. No cities are set here, so the manager keeps whatever an earlier
         // row left in it.
         testsupport::seedPlayersGuild();
         return centred(c, QZ_NodeCityBattleFreedomHire::create(2)); },
        "onHireClick: ran\n"},
    {"QZ_LayerCityBattleResultCompare", "", [](Ctx& c) {
         cities(4);
         // The two sides get separate id ranges, 100 and 101 against 200 and 201, so no fighter
         // appears on both. The first four selectors belong to the record popup and are named as
         // such at the end of the row.
         return c.push(QZ_LayerCityBattleResultCompare::create(fighters(2, 100), fighters(2, 200), detail(4))); },
        "onFirstClicked: QZ_LayerCityBattleRecord's\n"
        "onSecondClicked: QZ_LayerCityBattleRecord's\n"
        "onThirdClicked: QZ_LayerCityBattleRecord's\n"
        "onSelfClicked: QZ_LayerCityBattleRecord's\n"
        "onAttackClicked: send 15227, removeALLMessage, wait(20)\n"
        "onDefenceClicked: send 15227, removeALLMessage, wait(20)\n"
        "onAdmireBuyClicked: ran\n"
        "onCloseClicked: -QZ_LayerCityBattleResultCompare\n", 1.5f, "QZ_LayerCityBattleRecord: onFirstClicked onSecondClicked onThirdClicked onSelfClicked"},
    {"QZ_NodeCityBattleResultCompare", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         QZ_RoleData::getInstance()->setUID(2);  // the guild owner sees the change button
         // fighters(1, 2) gives one fighter with role id 2, the UID set just above, so the fighter
         // shown is the player himself. Change one number and the other has to follow.
         return centred(c, QZ_NodeCityBattleResultCompare::create(
                               static_cast<CB_FighterInfo*>(fighters(1, 2)->objectAtIndex(0)))); },
        "onChangePosClick: ran\n"
        "onCloseClicked: -QZ_NodeCityBattleResultCompare\n"},
    {"QZ_NodeCityBattleResultAddGuard", "", [](Ctx& c) {
         // Passes a phase 4 detail of city 10001 and a null second argument. The manager is not
         // set up by this row.
         return centred(c, QZ_NodeCityBattleResultAddGuard::create(detail(4), nullptr)); },
        "onAddClicked: send 15229, removeALLMessage, wait(20)\n"},
};

QZ_SCREEN_OMISSIONS(citybattle) = {
    {"QZ_LayerCityBattleCityScreen", "the base of the three city screens: each has its own row"},
};

}  // namespace screentest
