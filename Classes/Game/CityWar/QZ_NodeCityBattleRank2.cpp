/*
 * Shows one city of a list and, on the go button, leads the player to the screen that fits the
 * city's state. A click moves the map, registers for the detail reply, starts the wait and sends
 * the request. onServerMsgRecv ends the wait, checks the result, reads the detail and lets routeOf
 * choose between goMain, goFight and goResult. Each of these may refuse with a toast; otherwise it
 * hands a new screen to the ancestor rank list, which puts it in its own place.
 */
#include "Game/CityWar/QZ_NodeCityBattleRank2.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleFighte.h"
#include "Game/CityWar/QZ_LayerCityBattleMain.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/CityWar/QZ_LayerCityBattleRankList.h"
#include "Game/CityWar/QZ_LayerCityBattleResult.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace CityBattleKit;

namespace {
// Given to wait when the detail is requested; the reply normally ends the wait through unwait.
constexpr float kWait = 20;
}

QZ_NodeCityBattleRank2* QZ_NodeCityBattleRank2::create(const std::string& name, CB_CityInfo* city,
                                                       QZ_LayerCityBattleMap* map) {
    auto* row = new QZ_NodeCityBattleRank2();
    return engine::autoreleasedIfInit(row, row->init(name, city, map));
}

QZ_NodeCityBattleRank2::~QZ_NodeCityBattleRank2() {
    // Done first, so a reply that arrives after the row is gone is not delivered to a destroyed
    // object.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_city);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pNodeSize, m_pCityName, m_pGuildName, m_pGuardDefenceNum,
                                                               m_pNodeFight})
        engine::safeRelease(n);
}

bool QZ_NodeCityBattleRank2::init(const std::string& name, CB_CityInfo* city, QZ_LayerCityBattleMap* map) {
    if (!QZ_LayerWindow::init()) return false;
    m_name = name;
    engine::assignRetained(m_city, city);
    m_map = map;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pNodeSize) m_size = m_pNodeSize->getContentSize();
    onResetWnd();
    return true;
}

// The qualifier is needed because this method hides the helper of the same name. A row without a
// city gives an empty name.
std::string QZ_NodeCityBattleRank2::cityName() const { return m_city ? CityBattleKit::cityName(m_city->getCityID()) : ""; }

void QZ_NodeCityBattleRank2::onResetWnd() {
    // The mark and the stars are cleared before anything is shown, so a refresh does not keep
    // those of an earlier state.
    show(m_pNodeFight, false);
    for (engine::Sprite* s : m_pStar) show(s, false);
    if (!m_city) return;
    uint32_t id = m_city->getCityID();
    // The id range sets the stars: 10005 gives 3, 20001 gives 2 and 30001 gives 1. Ids below
    // 10001, and 20000 and 30000 between the ranges, give none.
    int stars = id >= 10001 && id <= 19999 ? 3 : id >= 20001 && id <= 29999 ? 2 : id >= 30001 ? 1 : 0;
    for (int i = 0; i < stars; ++i) show(m_pStar[i], true);
    setText(m_pCityName, cityName());
    // Server id 0 stands for a city without an owner, which gets a fixed text in place of a guild
    // name.
    setText(m_pGuildName, m_city->getServerID() != 0 ? serverName(m_city->getServerID(), m_city->getOwnerGuildName())
                                                     : QZ_TextMgr::getText("60000040"));
    setText(m_pGuardDefenceNum, QZ_Format::fill("%d", m_city->getDefenceNum()));
    show(m_pNodeFight, m_city->getIsFighting());
}

void QZ_NodeCityBattleRank2::onGoClicked(engine::Ref*, unsigned int) {
    if (!m_city) return;
    // The map is held weakly, so it may be gone by now; the detail is requested all the same.
    if (QZ_LayerCityBattleMap* map = m_map.get()) map->refreshMapPosition(m_city->getCityID());
    // Registered before the request goes out so the reply finds a listener. Registering on the
    // click, not in init, means that rows nobody clicked do not answer it.
    QZ_Replies::registerAll(this, {CityBattleMsg::kDetailReply}, callfuncND_selector(QZ_NodeCityBattleRank2::onServerMsgRecv));
    wait(kWait);
    QZ_CityBattleData::getInstance()->cs_family_city_detail(m_city->getCityID());
}

// 15216: u32 city id, u8 result, then on 0 u16 count and CB_CityDetail entries (into one record).
void QZ_NodeCityBattleRank2::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // Without a buffer the row goes on listening and waiting.
    if (!buffer) return;
    unlisten(this, CityBattleMsg::kDetailReply);
    unwait();
    ReplyReader r(buffer);
    uint32_t city = 0;
    uint8_t result = 0;
    // Read to step past it to the result; the id is not compared with the row's city.
    r.u32(city);
    if (!r.u8(result)) return;
    // Only result 1 has a message. Other non-zero results end here silently, with the wait already
    // lifted.
    if (result == 1) return toast("30000790");
    if (result != 0) return;
    // Replacing the list can release this row while its own method is still running, so it is held
    // until the method returns.
    engine::RetainScope keep(this);
    CB_CityDetail* detail = readDetail(r);
    // A row taken off its parent while the reply was on its way has no list above it to replace.
    if (!detail || !getParent()) return;
    switch (routeOf(detail)) {
        case Route::kBidding: goMain(detail, m_city, cityName()); break;
        case Route::kFight: goFight(detail); break;
        case Route::kResult: goResult(detail); break;
        case Route::kNone: break;
    }
}

void QZ_NodeCityBattleRank2::replaceList(QZ_LayerWindow* screen) {
    // Outside a rank list nothing is replaced and the new screen is not shown.
    if (QZ_LayerCityBattleRankList* list = ancestor<QZ_LayerCityBattleRankList>(this)) list->replaceLayer(screen, false);
}

void QZ_NodeCityBattleRank2::goMain(CB_CityDetail* detail, CB_CityInfo*, const std::string& name) {
    if (!mayOpenBidding(detail->getCityID())) return toast("30000837");
    replaceList(QZ_LayerCityBattleMain::create(detail, name));
}

void QZ_NodeCityBattleRank2::goResult(CB_CityDetail* detail) {
    // Owner guild id 0 means no guild holds the city, so there is no result to open.
    if (detail->getOwnerGuildID() == 0) return toast("30000838");
    replaceList(QZ_LayerCityBattleResult::create(detail));
}

void QZ_NodeCityBattleRank2::goFight(CB_CityDetail* detail) {
    engine::log("getOwnerGuildID : %d ", static_cast<int>(detail->getOwnerGuildID()));
    // fightRefusal gives the key of the text to show, or null when the fight screen may open.
    if (const char* refusal = fightRefusal(detail)) return toast(refusal);
    replaceList(QZ_LayerCityBattleFighte::create(detail));
}

bool QZ_NodeCityBattleRank2::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER("m_pCityName", engine::LabelTTF*, m_pCityName);
    QZ_BIND_MEMBER("m_pGuildName", engine::LabelTTF*, m_pGuildName);
    QZ_BIND_MEMBER("m_pGuardDefenceNum", engine::LabelTTF*, m_pGuardDefenceNum);
    QZ_BIND_MEMBER("m_pNodeFight", engine::Node*, m_pNodeFight);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleRank2::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleRank2::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    // The go button is a control, so its handler is resolved here and not among the menu selectors
    // above.
    QZ_BIND_CONTROL("onGoClicked", QZ_NodeCityBattleRank2::onGoClicked);
    return nullptr;
}
