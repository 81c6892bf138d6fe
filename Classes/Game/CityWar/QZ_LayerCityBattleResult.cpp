/*
 * Draws one decided city and sends the player's worship, donation and fighter requests. A button
 * press puts up a wait and sends a request; the answer arrives in onServerMsgRecv, which picks a
 * handler by message number. The worship handlers write new counts into the detail's worship entry
 * and ask for a redraw, which onResetWnd serves from that same state. A donation reply leads on to
 * the buff screen and a fighters reply to the compare screen. A refreshed detail comes in through
 * goFight or goResult.
 */
#include "Game/CityWar/QZ_LayerCityBattleResult.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_BuffInfo.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CB_RoleInfo.h"
#include "Game/CityWar/CB_Worship.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleResultBuy.h"
#include "Game/CityWar/QZ_LayerCityBattleResultCompare.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/actions/CallFunc.h"

using namespace CityBattleKit;
using namespace CityBattleMsg;

namespace {
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
// Kind sent with a donation from this screen. The reply carries it back, which is how
// onDonateReply tells it from the kind 2 that QZ_LayerCityBattleResultBuy sends.
constexpr uint32_t kDonateHere = 1;
constexpr int kPlainRewardFont = 10;
}  // namespace

QZ_LayerCityBattleResult* QZ_LayerCityBattleResult::create(CB_CityDetail* detail) {
    auto* screen = new QZ_LayerCityBattleResult();
    return engine::autoreleasedIfInit(screen, screen->init(detail));
}

QZ_LayerCityBattleResult::QZ_LayerCityBattleResult() {
    data();
    // kFightersReply is left to askFighters. Registered from the start, a fighters reply asked for
    // by another screen would open a compare screen from here.
    QZ_Replies::registerAll(this, {kCityInfoReply, kDonateReply, kWorshipReply, kDetailReply, kAddGuardReply,
                                   kActiveBuffReply, kPhasePush, kWorshipAllReply},
                            callfuncND_selector(QZ_LayerCityBattleResult::onServerMsgRecv));
}

// Also drops kFightersReply when a request is still open, so no reply reaches a deleted screen.
QZ_LayerCityBattleResult::~QZ_LayerCityBattleResult() { QZ_Replies::unregisterAll(this); }

bool QZ_LayerCityBattleResult::init(CB_CityDetail* detail) {
    if (!QZ_LayerWindow::init()) return false;
    setDetail(detail);
    // Binds the m_p members to the layout's nodes, so the chapter text and the first redraw have
    // to come after it.
    QZ_LayoutFile::readInto(this, kLayout, this);
    setText(m_pChapterText, QZ_TextMgr::getText("30000840"));
    takeWorship();
    onResetWnd();
    return true;
}

// Points m_worship at the newest list entry, for example index 2 of 3. The count is tested first
// because count - 1 would wrap around on an empty list. The pointer is borrowed from the detail,
// so this has to run again whenever the detail changes.
void QZ_LayerCityBattleResult::takeWorship() {
    engine::Array* list = m_detail ? m_detail->getWorshipList() : nullptr;
    m_worship = list && list->count() > 0 ? CityBattleLists::at<CB_Worship>(list, list->count() - 1) : nullptr;
}

void QZ_LayerCityBattleResult::onResetWnd() {
    // These nodes belong to other uses of the shared layout and stay hidden on this screen.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pFight, m_pControlGuardList, m_pControlPriceList,
                                                               m_pLabelGuardList, m_pBuyFirst, m_pBuyOther})
        show(n, false);
    show(m_pResult, true);
    show(m_pAdmire, true);
    // Both buttons start disabled on each redraw, so they stay off without a detail and go off
    // again once the city has changed hands.
    for (engine::ControlButton* b : {m_pBtnAdmireBuy, m_pBtnAdmireBuild})
        if (b) b->setEnabled(false);
    if (!m_detail) return;
    takeWorship();
    uint32_t owner = m_detail->getOwnerGuildID();
    // The test against 0 comes first so that an own guild id of 0 does not match a city without an
    // owner.
    if (owner != 0 && owner == ownGuild())
        for (engine::ControlButton* b : {m_pBtnAdmireBuy, m_pBtnAdmireBuild})
            if (b) b->setEnabled(true);
    setText(m_pGuarderUnionName, m_detail->getOwnerGuildName());
    setText(m_pGuarderFoodNumber, QZ_Format::fill("%d", m_detail->getGuildRice()));
    CB_RoleInfo* guarder = m_detail->getGuarder();
    setText(m_pGuarderName, guarder->getName());
    setText(m_pGuarderName1, guarder->getName());
    if (m_worship) {
        // Done over allowed, for example "3/10". The same text goes to both labels, as the VIP and
        // the plain node are swapped below.
        std::string times = QZ_Format::fill("%d/%d", m_worship->getAllWorshipTimes(), m_worship->getWorshipNum());
        setText(m_pAdmireTime, times);
        setText(m_pAdmireTime2, times);
    }
    // Level 5 is the first to get the VIP node; level 4 still gets the plain one. Exactly one of
    // the two is visible.
    bool vip = QZ_RoleData::getInstance()->getVipLevel() > 4;
    show(m_pNodeAdmireVip, vip);
    show(m_pNodeAdmire, !vip);
    // The city's name comes from the buff table row; without a row the label keeps its text.
    if (CB_BuffInfo* row = data()->getCityInfoByID(m_detail->getCityID())) setText(m_pCityName, row->getName());
    showBuffs();
    addFace(m_pAdmireHead, guarder->getTitle(), guarder->getIsMale());
}

// --- buttons

void QZ_LayerCityBattleResult::onAdmireClicked(engine::Ref*, unsigned int) {
    if (!m_detail) return;
    wait(kWorshipWait);
    data()->cs_family_city_worship(cityID());
}

void QZ_LayerCityBattleResult::onAdmireClicked2(engine::Ref*, unsigned int) {
    if (!m_detail) return;
    engine::log("QZ_LayerCityBattleResult::onAdmireClicked2");
    wait(kWorshipWait);
    // Carries no city id, unlike the single worship. The reply is a message of its own, 15244.
    data()->cs_family_city_worship_all();
}

void QZ_LayerCityBattleResult::onAdmireBuildClicked(engine::Ref*, unsigned int) {
    wait(kWait);
    data()->cs_family_city_donate(cityID(), kDonateHere);
}

void QZ_LayerCityBattleResult::askFighters() {
    if (!m_detail) return;
    // Listens before sending, so the reply finds its handler. The registration ends in
    // onFightersReply, once a list has been accepted.
    QZ_Replies::registerAll(this, {kFightersReply}, callfuncND_selector(QZ_LayerCityBattleResult::onServerMsgRecv));
    wait(kWorshipWait);
    data()->cs_family_city_fighters(cityID());
}

void QZ_LayerCityBattleResult::onGuardListClicked(engine::Ref*, unsigned int) { askFighters(); }
void QZ_LayerCityBattleResult::onAdmireBuyClicked(engine::Ref*, unsigned int) { askFighters(); }
void QZ_LayerCityBattleResult::onWorldMapClicked(engine::Ref*, unsigned int) { backToMap(true); }

// --- replies

void QZ_LayerCityBattleResult::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("%d", static_cast<int>(number));
    ReplyReader r(buffer);
    switch (number) {
        // Changed city info leads to a fresh detail request, whose reply then comes in as
        // kDetailReply. The parameter data hides the function of that name, hence the :: prefix.
        case kCityInfoReply: ::data()->cs_family_city_detail(cityID()); break;
        case kPhasePush: dirty(); break;
        case kDetailReply: onDetailReply(r, "30000828"); break;
        case kFightersReply: onFightersReply(r); break;
        case kDonateReply: onDonateReply(r); break;
        case kWorshipReply: onWorshipReply(r); break;
        case kActiveBuffReply: onBuffReply(r); break;
        case kWorshipAllReply: onWorshipAllReply(r); break;
        default: break;
    }
}

// 15220: u32 city id, u8 result, then on 0 u16 count and CB_FighterInfo defenders, u16 count and
// CB_FighterInfo attackers.
void QZ_LayerCityBattleResult::onFightersReply(ReplyReader& r) {
    uint32_t city = 0;
    uint8_t result = 0;
    r.u32(city);
    bool present = r.u8(result);
    // Lifted before the result is judged, so a refusal or a reply that is too short also ends the
    // wait.
    unwait();
    if (!present) return;
    // Result 1 has a text for the player; other non-zero results end without one.
    if (result == 1) toast("30000828");
    if (result != 0) return;
    engine::Array* defenders = engine::Array::create();
    engine::Array* attackers = engine::Array::create();
    // The order of the two reads is that of the message, defenders first; the compare screen takes
    // them the other way round.
    CityBattleLists::read<CB_FighterInfo>(r, defenders, true);
    CityBattleLists::read<CB_FighterInfo>(r, attackers, true);
    // Ended before the compare screen opens. A hire in QZ_LayerCityBattleResultBuild asks for the
    // fighters again, and that reply would otherwise push a second compare screen from here.
    unlisten(this, kFightersReply);
    // The arrays have to live until the action runs, after this method has returned. The lambda
    // gives back these two references once the new screen has been created.
    defenders->retain();
    attackers->retain();
    runAction(engine::CallFunc::create([this, attackers, defenders] {
        pushLayer(QZ_LayerCityBattleResultCompare::create(attackers, defenders, m_detail), true);
        attackers->release();
        defenders->release();
    }));
}

// 15224: u32 city id, u32 kind, u8 result, then on 0 u32 buff level, u32 donations, u8, u32.
// Only the screen's own donation (kind 1) opens the buff screen.
void QZ_LayerCityBattleResult::onDonateReply(ReplyReader& r) {
    unwait();
    uint32_t city = 0, kind = 0, level = 0, sum = 0;
    uint8_t result = 0;
    r.u32(city);
    r.u32(kind);
    if (!r.u8(result) || result != 0 || !m_detail) return;
    // Stored before the kind is checked, so a kind 2 donation also updates the detail that the
    // buff screen shares with this one.
    if (r.u32(level)) m_detail->setBuffLevel(level);
    if (r.u32(sum)) m_detail->setSumTimes(sum);
    if (kind != kDonateHere) return;
    runAction(engine::CallFunc::create([this] { pushLayer(QZ_LayerCityBattleResultBuy::create(m_detail), true); }));
}

// 15226: u32 city id, u8 result, then on 0 u32 all-worship times, u32, u16 count and reward blocks.
void QZ_LayerCityBattleResult::onWorshipReply(ReplyReader& r) {
    unwait();
    uint32_t city = 0, times = 0, unused = 0;
    uint8_t result = 0;
    r.u32(city);
    if (!r.u8(result) || result != 0) return;
    // The message holds the new total, not an increase, so it replaces the old count.
    if (r.u32(times) && m_worship) m_worship->setAllWorshipTimes(times);
    // The value is not used, but it has to be read to bring the reader to the reward count.
    r.u32(unused);
    uint16_t count = 0;
    // Each create reads one reward block from the reader and so moves it on to the next. A missing
    // count skips the loop, and the redraw still follows.
    if (r.u16(count))
        for (auto e = r.entries(count, QZ_RewardData::kEmptyBlockBytes); e.next();)
            QZ_RewardData::create(r)->showReward(nullptr, kPlainRewardFont);
    dirty();
}

// 15244: u8 result, then on 0 u32 cities worshipped, u16 count and reward blocks.
void QZ_LayerCityBattleResult::onWorshipAllReply(ReplyReader& r) {
    unwait();
    uint8_t result = 0;
    if (!r.u8(result) || result != 0) return;
    if (m_worship) {
        // The reply has no count for this city, so the entry is set to its limit: with 10 allowed,
        // the label changes from "3/10" to "10/10".
        m_worship->setAllWorshipTimes(m_worship->getWorshipNum());
        m_worship->setCoolTime(0);
    }
    uint32_t cities = 0;
    uint16_t count = 0;
    r.u32(cities);
    if (r.u16(count))
        for (auto e = r.entries(count, QZ_RewardData::kEmptyBlockBytes); e.next();)
            QZ_RewardData::create(r)->showWorshipReward(nullptr, 0, cities);
    dirty();
}

// --- following a refreshed detail

void QZ_LayerCityBattleResult::goFight(CB_CityDetail* detail) {
    // A city without an owner has no holder to show, so the player gets a message and this screen
    // stays as it is.
    if (detail->getOwnerGuildID() == 0) return refuse("30000838");
    // Opens a new screen for the detail, while goResult keeps this one and exchanges its detail.
    replaceLayer(QZ_LayerCityBattleResult::create(detail), false);
}

void QZ_LayerCityBattleResult::goResult(CB_CityDetail* detail) {
    if (detail->getOwnerGuildID() == 0) return refuse("30000838");
    setDetail(detail);
    // Must follow setDetail at once: m_worship still points into the previous detail, and a
    // worship reply arriving before the redraw would write to it.
    takeWorship();
    dirty();
}

// Matches the names in the layout with the handlers; a name not listed gives nullptr. The last two
// lead to handlers with empty bodies.
engine::SEL_ControlHandler QZ_LayerCityBattleResult::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onAdmireClicked", QZ_LayerCityBattleResult::onAdmireClicked);
    QZ_BIND_CONTROL("onAdmireClicked2", QZ_LayerCityBattleResult::onAdmireClicked2);
    QZ_BIND_CONTROL("onAdmireBuildClicked", QZ_LayerCityBattleResult::onAdmireBuildClicked);
    QZ_BIND_CONTROL("onGuardListClicked", QZ_LayerCityBattleResult::onGuardListClicked);
    QZ_BIND_CONTROL("onAdmireBuyClicked", QZ_LayerCityBattleResult::onAdmireBuyClicked);
    QZ_BIND_CONTROL("onWorldMapClicked", QZ_LayerCityBattleResult::onWorldMapClicked);
    QZ_BIND_CONTROL("onPriceListClicked", QZ_LayerCityBattleResult::onPriceListClicked);
    QZ_BIND_CONTROL("onGuardClicked", QZ_LayerCityBattleResult::onGuardClicked);
    return nullptr;
}
