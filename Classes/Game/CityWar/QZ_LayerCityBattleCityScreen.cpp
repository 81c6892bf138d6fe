/*
 * Turns the replies about one city into screen changes. A reply is parsed at once, but its detail
 * or guard list is parked in a retained field and used by a queued action, so no screen is
 * replaced or pushed while its reply is still being handled. The action takes the parked object
 * out of the field, routes a detail by its phase to one of the virtual go methods, then drops the
 * reference. Details and buff replies of a city other than the shown one are ignored.
 */
#include "Game/CityWar/QZ_LayerCityBattleCityScreen.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/QZ_LayerCityBattleGuardlist.h"
#include "Game/CityWar/QZ_LayerCityBattleMain.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/CityWar/QZ_LayerCityBattleResult.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/actions/CallFunc.h"

using namespace CityBattleKit;

QZ_LayerCityBattleCityScreen::~QZ_LayerCityBattleCityScreen() {
// Expands to one release for each entry of the member list in the header. Binding and lookup by
// name use the same list, so a new layout member needs only an entry there.
#define QZ_CITY_SCREEN_RELEASE(NAME, TYPE, FIELD) engine::safeRelease(FIELD);
    QZ_CITY_SCREEN_MEMBERS(QZ_CITY_SCREEN_RELEASE)
#undef QZ_CITY_SCREEN_RELEASE
    engine::safeRelease(m_detail);
    // Still set when the screen is destroyed before the queued action has run; after the action
    // the field is null.
    engine::safeRelease(m_pending);
    engine::safeRelease(m_pendingGuards);
}

void QZ_LayerCityBattleCityScreen::setDetail(CB_CityDetail* detail) { engine::assignRetained(m_detail, detail); }

uint32_t QZ_LayerCityBattleCityScreen::cityID() const { return m_detail ? m_detail->getCityID() : 0; }

engine::Node* QZ_LayerCityBattleCityScreen::member(const std::string& name) const {
// Becomes a chain of exact name comparisons. A known name whose field was not bound gives null,
// just as an unknown name does.
#define QZ_CITY_SCREEN_FIND(NAME, TYPE, FIELD) \
    if (name == NAME) return FIELD;
    QZ_CITY_SCREEN_MEMBERS(QZ_CITY_SCREEN_FIND)
#undef QZ_CITY_SCREEN_FIND
    return nullptr;
}

engine::LabelTTF* QZ_LayerCityBattleCityScreen::label(const std::string& name) const {
    // Gives null for a member that is not a label as well as for a missing one.
    return dynamic_cast<engine::LabelTTF*>(member(name));
}

void QZ_LayerCityBattleCityScreen::showBuffs() {
    if (m_detail) CityBattleKit::showBuffs(m_detail->getCityID(), m_detail->getBuffLevel(), m_pGuarderAttackBuff, m_pGuarderLifeBuff);
}

void QZ_LayerCityBattleCityScreen::onDetailReply(ReplyReader& r, const char* failureKey) {
    uint32_t city = 0;
    uint8_t result = 0;
    r.u32(city);
    if (!r.u8(result)) return;
    // A null failureKey keeps result 1 silent. Any other non-zero result shows no text in either
    // case.
    if (result == 1 && failureKey) toast(failureKey);
    if (result != 0) return;
    CB_CityDetail* detail = readDetail(r);
    unwait();
    // The id inside the detail decides, so a late reply for a city shown earlier is dropped.
    if (detail && detail->getCityID() == cityID()) followLater(detail);
}

int QZ_LayerCityBattleCityScreen::onGuardReply(ReplyReader& r) {
    uint32_t city = 0;
    uint8_t result = 0;
    r.u32(city);
    bool present = r.u8(result);
    if (present && result == 0) {
        engine::Array* guards = engine::Array::create();
        CityBattleLists::read<CB_FighterInfo>(r, guards, true);
        // Keeps the list alive until the action runs; the action then owns this reference and
        // releases it after the push.
        engine::assignRetained(m_pendingGuards, guards);
        runAction(engine::CallFunc::create([this] {
            engine::Array* list = m_pendingGuards;
            m_pendingGuards = nullptr;
            goGuardlist(list);
            engine::safeRelease(list);
        }));
    }
    unwait();
    // Separates a refusal from a cut-off reply: a result byte of 3 returns 3, a reply that ends
    // after the city id returns -1.
    return present ? result : -1;
}

void QZ_LayerCityBattleCityScreen::goGuardlist(engine::Array* guards) {
    pushLayer(QZ_LayerCityBattleGuardlist::create(guards), false);
}

void QZ_LayerCityBattleCityScreen::onBuffReply(ReplyReader& r) {
    unwait();
    uint32_t city = 0, remain = 0;
    uint8_t result = 0;
    r.u32(city);
    if (!r.u8(result) || city != cityID() || result != 0) return;
    if (r.u32(remain)) m_detail->setBuffRemain(remain);
    dirty();
}

void QZ_LayerCityBattleCityScreen::followLater(CB_CityDetail* detail) {
    // A second detail arriving before the action runs replaces the first, so the newest one is
    // followed.
    engine::assignRetained(m_pending, detail);
    runAction(engine::CallFunc::create([this] { follow(); }));
}

void QZ_LayerCityBattleCityScreen::follow() {
    CB_CityDetail* detail = m_pending;
    // With two actions queued, the first takes the detail and the second finds null and stops
    // here.
    if (!detail) return;
    // Cleared before routing: the local pointer now owns the reference, and the destructor can't
    // release it a second time if the route removes this screen.
    m_pending = nullptr;
    // The go methods may take this screen out of the tree; it must outlive the rest of the call.
    engine::RetainScope keep(this);
    switch (routeOf(detail)) {
        case Route::kBidding: goMain(detail); break;
        case Route::kFight: goFight(detail); break;
        case Route::kResult: goResult(detail); break;
        case Route::kNone: break;
    }
    // Balances the retain made in followLater, also when no route was taken.
    detail->release();
}

void QZ_LayerCityBattleCityScreen::goMain(CB_CityDetail* detail) {
    if (detail->getAuctionList()->count() > 0 && !mayOpenBidding(detail->getCityID())) return refuse("30000837");
    replaceLayer(QZ_LayerCityBattleMain::create(detail, ""), false);
}

void QZ_LayerCityBattleCityScreen::goResult(CB_CityDetail* detail) {
    if (detail->getOwnerGuildID() == 0) return refuse("30000838");
    replaceLayer(QZ_LayerCityBattleResult::create(detail), false);
}

void QZ_LayerCityBattleCityScreen::backToMap(bool refreshParent) {
    // The map is looked up before the pop, because the search starts from this screen's place in
    // the tree.
    if (QZ_LayerCityBattleMap* map = ancestor<QZ_LayerCityBattleMap>(this)) map->setTouchEnabled(true);
    popLayer(refreshParent);
}

void QZ_LayerCityBattleCityScreen::refuse(const char* key) {
    toast(key);
    backToMap(false);
}

bool QZ_LayerCityBattleCityScreen::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
#define QZ_CITY_SCREEN_BIND(NAME, TYPE, FIELD) QZ_BIND_MEMBER(NAME, TYPE*, FIELD);
    QZ_CITY_SCREEN_MEMBERS(QZ_CITY_SCREEN_BIND)
#undef QZ_CITY_SCREEN_BIND
    return false;
}

engine::SEL_MenuHandler QZ_LayerCityBattleCityScreen::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    // Nothing is handled at this level; a screen with buttons overrides the resolver it needs.
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCityBattleCityScreen::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                      const std::string&) {
    return nullptr;
}
