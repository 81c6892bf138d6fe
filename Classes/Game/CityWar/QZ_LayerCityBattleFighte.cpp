/*
 * Runs the fight screen of one city on top of the shared city screen. Buttons send a request and
 * the answer comes back through one reply handler, which either updates the shown detail or parks
 * a schedule for a queued action to open. Both schedule buttons send the same request, and a flag
 * set by the click decides which of two layers opens when the reply arrives. A refreshed detail
 * that is still in the fight phase is taken over in place instead of opening a new screen.
 */
#include "Game/CityWar/QZ_LayerCityBattleFighte.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_BuffInfo.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_FightProgress.h"
#include "Game/CityWar/CB_RoleInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleFightInfomation.h"
#include "Game/CityWar/QZ_LayerCityBattleRecord.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/actions/CallFunc.h"

using namespace CityBattleKit;
using namespace CityBattleMsg;

namespace {
// The reply handler has a parameter with the same name, so it has to call this as ::data().
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
constexpr float kWait = 20;
}  // namespace

QZ_LayerCityBattleFighte* QZ_LayerCityBattleFighte::create(CB_CityDetail* detail) {
    auto* screen = new QZ_LayerCityBattleFighte();
    return engine::autoreleasedIfInit(screen, screen->init(detail));
}

QZ_LayerCityBattleFighte::QZ_LayerCityBattleFighte() {
    data();
    // The schedule reply is not in this list; askSchedule registers it for each request.
    QZ_Replies::registerAll(this, {kPhasePush, kCityInfoReply, kGuardReply, kReplayReply, kDetailReply, kActiveBuffReply},
                            callfuncND_selector(QZ_LayerCityBattleFighte::onServerMsgRecv));
}

QZ_LayerCityBattleFighte::~QZ_LayerCityBattleFighte() {
    // Comes before any release, so no reply reaches a screen being torn down. The detail and the
    // layout members are released afterwards by the base destructor.
    QZ_Replies::unregisterAll(this);
    // Non-null here when the screen goes before the action queued by onScheduleReply has run.
    engine::safeRelease(m_pendingInfo);
}

bool QZ_LayerCityBattleFighte::init(CB_CityDetail* detail) {
    if (!QZ_LayerWindow::init()) return false;
    // Must come before onResetWnd, which without a detail hides the foreign sections and then
    // stops.
    setDetail(detail);
    QZ_LayoutFile::readInto(this, kLayout, this);
    setText(m_pChapterText, QZ_TextMgr::getText("30000839"));
    onResetWnd();
    uint8_t phase = data()->getActivityState();
    // The count-down runs in phases 2 and 3. In another phase its label is hidden and no timer is
    // started. This is decided once, when the screen is built.
    bool fighting = phase == 2 || phase == 3;
    show(m_pCountDown, fighting);
    if (fighting) {
        TimeTick(0);
        schedule(schedule_selector(QZ_LayerCityBattleFighte::TimeTick), 1.0f);
    }
    return true;
}

CB_FightProgress* QZ_LayerCityBattleFighte::getSelfFighter() const {
    if (!m_detail) return nullptr;
    engine::Array* list = m_detail->getProgressList();
    // The first entry with a non-zero type wins, and without one the first entry of the list
    // stands in. Types 0, 0, 1 give the third entry, types 0, 0 the first, an empty list null.
    for (engine::Ref* o : *list)
        if (static_cast<CB_FightProgress*>(o)->getType() != 0) return static_cast<CB_FightProgress*>(o);
    return list->count() > 0 ? CityBattleLists::at<CB_FightProgress>(list, 0) : nullptr;
}

void QZ_LayerCityBattleFighte::onResetWnd() {
    show(m_pFight, true);
    // The layout is shared with the bidding and result screens, so the parts this screen does not
    // use must be hidden on each reset.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pControlPriceList, m_pBuyFirst, m_pBuyOther, m_pAdmire})
        show(n, false);
    // Cleared so that a detail without any progress entry doesn't keep showing the fighters of the
    // previous one.
    for (engine::LabelTTF* l : {m_pAttackName, m_pDefName, m_pAttackNum, m_pDefNum}) setText(l, "");
    if (!m_detail) return;
    setText(m_pGuarderUnionName, m_detail->getOwnerGuildName());
    setText(m_pGuarderFoodNumber, QZ_Format::fill("%d", m_detail->getGuildRice()));
    setText(m_pGuarderName, m_detail->getGuarder()->getName());
    // The city name comes from the manager's own city list, not from the detail; when the city is
    // not in it, the label is left unchanged.
    if (CB_BuffInfo* row = data()->getCityInfoByID(m_detail->getCityID())) setText(m_pCityName, row->getName());
    if (CB_FightProgress* p = getSelfFighter()) {
        // An empty name means there is no one to show on this side: a fixed text takes the place
        // of the server and role name, and no face is set. The defence side below works the same
        // way with its own text.
        if (!p->getAttackName().empty()) {
            setText(m_pAttackName, serverName(p->getAttackServerID(), p->getAttackName()));
            setFace(m_pAttackHead, p->getAttackTitle(), p->getAttackIsMale() != 0);
        } else {
            setText(m_pAttackName, QZ_TextMgr::getText("30000867"));
        }
        if (!p->getDefenceName().empty()) {
            setText(m_pDefName, serverName(p->getDefenceServerID(), p->getDefenceName()));
            setFace(m_pDefenceHead, p->getDefenceTitle(), p->getDefenceIsMale() != 0);
        } else {
            setText(m_pDefName, QZ_TextMgr::getText("30000866"));
        }
        setText(m_pAttackNum, QZ_Format::fill("%d", p->getAttackNum()));
        setText(m_pDefNum, QZ_Format::fill("%d", p->getDefenceNum()));
    }
    showBuffs();
}

void QZ_LayerCityBattleFighte::TimeTick(float) {
    // Read again on each tick, so the text in front of the time changes when the phase goes from 2
    // to 3 while the screen is open. For other phases it is empty.
    uint8_t phase = data()->getActivityState();
    std::string prefix = phase == 2 ? QZ_TextMgr::getText("30000843") : phase == 3 ? QZ_TextMgr::getText("30000859") : "";
    // Despite its name, getRemainTime is used as a point in time: 5000 with a server time of 4100
    // leaves 900. The signed type lets the result go below zero once that time has passed.
    int64_t remaining = static_cast<int64_t>(data()->getRemainTime()) - serverTime();
    setText(m_pCountDown, QZ_Format::fill("%s %s", prefix, countdownText(remaining)));
}

// --- buttons

void QZ_LayerCityBattleFighte::askSchedule() {
    wait(kWait);
    // Registered before the request is sent, so the answer can't arrive unheard. onScheduleReply
    // removes the registration again.
    QZ_Replies::registerAll(this, {kFightProcessReply}, callfuncND_selector(QZ_LayerCityBattleFighte::onServerMsgRecv));
    data()->cs_familyCity_fight_process(cityID());
}

void QZ_LayerCityBattleFighte::onShowFightClicked(engine::Ref*, unsigned int) {
    // Must be set before the reply is handled, since goShowInfo reads it only then. If both
    // buttons are clicked before the layer opens, the last click decides.
    m_isShowInfo = false;
    askSchedule();
}

void QZ_LayerCityBattleFighte::onShowInfoClicked(engine::Ref*, unsigned int) {
    m_isShowInfo = true;
    askSchedule();
}

void QZ_LayerCityBattleFighte::onGuardListClicked(engine::Ref*, unsigned int) {
    wait(kWait);
    data()->cs_family_city_guard(cityID());
}

void QZ_LayerCityBattleFighte::onWorldMapClicked(engine::Ref*, unsigned int) { backToMap(false); }

void QZ_LayerCityBattleFighte::goShowInfo(CB_FightInfomation* info) {
    if (!info) return;
    if (m_isShowInfo) pushLayer(QZ_LayerCityBattleRecord::create(info), true);
    else pushLayer(QZ_LayerCityBattleFightInfomation::create(info), true);
}

// --- replies

void QZ_LayerCityBattleFighte::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("%d", static_cast<int>(number));
    ReplyReader r(buffer);
    switch (number) {
        // A new city list triggers a request for this city's detail. Its reply goes through
        // onDetailReply and the queued follow, and ends in goFight if the city is still in the
        // fight phase.
        case kCityInfoReply: ::data()->cs_family_city_detail(cityID()); break;
        case kGuardReply: onGuardReply(r); break;
        // Without a failure key, a result of 1 shows no text on this screen.
        case kDetailReply: onDetailReply(r, nullptr); break;
        case kPhasePush: dirty(); break;
        case kActiveBuffReply: onBuffReply(r); break;
        case kFightProcessReply: onScheduleReply(r); break;
        default: break;
    }
}

// 15238: one CB_FightInfomation.
void QZ_LayerCityBattleFighte::onScheduleReply(ReplyReader& r) {
    CB_FightInfomation* info = CB_FightInfomation::create();
    // The whole body is read before the result is checked.
    info->query(r);
    unwait();
    // Like the wait mask, the registration goes before the result is looked at, so a failed reply
    // leaves neither behind and the button can be used again.
    unlisten(this, kFightProcessReply);
    if (info->getResult() != 0) return;
    // Holds the schedule until the queued action opens its layer, after this handler has returned.
    engine::assignRetained(m_pendingInfo, info);
    runAction(engine::CallFunc::create([this] {
        CB_FightInfomation* shown = m_pendingInfo;
        // The action takes over the reference: the field is emptied before the layer is pushed,
        // and the local pointer is released after it.
        m_pendingInfo = nullptr;
        goShowInfo(shown);
        engine::safeRelease(shown);
    }));
}

// --- following a refreshed detail

void QZ_LayerCityBattleFighte::goFight(CB_CityDetail* detail) {
    // A city without an owner guild has no fight to show here, so the player is sent back to the
    // map.
    if (detail->getOwnerGuildID() == 0) return refuse("30000838");
    // This already is the fight screen, so the new detail replaces the old one and the screen
    // stays. follow still holds its own reference until this returns.
    setDetail(detail);
    dirty();
}


engine::SEL_ControlHandler QZ_LayerCityBattleFighte::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    // Only control events are resolved here; layout members are bound by the base class. A name
    // not listed gives null.
    QZ_BIND_CONTROL("onGuardListClicked", QZ_LayerCityBattleFighte::onGuardListClicked);
    QZ_BIND_CONTROL("onPriceListClicked", QZ_LayerCityBattleFighte::onPriceListClicked);
    QZ_BIND_CONTROL("onWorldMapClicked", QZ_LayerCityBattleFighte::onWorldMapClicked);
    QZ_BIND_CONTROL("onGuardClicked", QZ_LayerCityBattleFighte::onGuardClicked);
    QZ_BIND_CONTROL("onShowInfoClicked", QZ_LayerCityBattleFighte::onShowInfoClicked);
    QZ_BIND_CONTROL("onShowFightClicked", QZ_LayerCityBattleFighte::onShowFightClicked);
    return nullptr;
}
