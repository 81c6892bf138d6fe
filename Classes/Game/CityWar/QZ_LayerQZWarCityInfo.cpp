/*
 * Lists what can be fought from one city of the war map and offers the attack call and the
 * teleport. The popup registers itself with the war data and for five server messages, then builds
 * its rows in calcListData, which the table callbacks read. updateTime runs once a second and
 * alone decides the countdown texts and whether the two buttons are enabled. Replies lead to a
 * redraw, a fresh camp request, a timer update or closing. The member panel opens through
 * showMemberInfo and is hidden again by a redraw, a scroll, a touched row or its own button.
 */
#include "Game/CityWar/QZ_LayerQZWarCityInfo.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/Util.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_NodeQZWarCityBattleQueue.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
// init registers and the destructor unregisters from this one list, so the two cannot drift apart.
// A number added here also needs a case in onServerMsgRecv, or it falls to the default and is
// ignored.
const uint16_t kReplies[] = {QZWarMsg::kCampReply, QZWarMsg::kEmbattleReply, QZWarMsg::kReplayReply,
                             QZWarMsg::kStatePush, QZWarMsg::kMassReply};
QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }
void enable(engine::MenuItem* item, bool on) {
    if (item) item->setEnabled(on);
}
}  // namespace

QZ_LayerQZWarCityInfo* QZ_LayerQZWarCityInfo::create(uint32_t cityId) {
    auto* popup = new QZ_LayerQZWarCityInfo();
    return engine::autoreleasedIfInit(popup, popup->init(cityId));
}

QZ_LayerQZWarCityInfo::~QZ_LayerQZWarCityInfo() {
    // The pointer is cleared only if it still names this popup; otherwise closing an old popup
    // would cut off a newer one that has taken its place. exists() is asked first, so that war()
    // is not called for a manager that is gone.
    if (QZ_QZWarData::exists() && war()->getLayerQZWarCityInfo() == this) war()->setLayerQZWarCityInfo(nullptr);
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t n : kReplies) SocketManager::getInstance()->unregisterResponseObject(n, this);
    for (engine::LabelTTF*& l : {std::ref(m_pTitle), std::ref(m_pTimeTip), std::ref(m_pEndTime),
                                 std::ref(m_pTextAttackCall), std::ref(m_pTextTeleport), std::ref(m_pPlayerName),
                                 std::ref(m_pFightNum)})
        engine::safeRelease(l);
    for (engine::Node*& n : {std::ref(m_pScroll), std::ref(m_pNodeGerInfo), std::ref(m_pPlayerIcon),
                             std::ref(m_pNodeSize)})
        engine::safeRelease(n);
    engine::safeRelease(m_pMenuItemAttackCall);
    engine::safeRelease(m_pMenuItemTeleport);
}

bool QZ_LayerQZWarCityInfo::init(uint32_t cityId) {
    if (!QZ_LayerWindow::init()) return false;
    m_cityId = cityId;
    war()->setLayerQZWarCityInfo(this);  // the manager stores a reply before the popup reads it
    for (uint16_t n : kReplies)
        SocketManager::getInstance()->registerResponseObject(
            n, callfuncND_selector(QZ_LayerQZWarCityInfo::onServerMsgRecv), this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The row layout is read for its bound nodes only. This happens before the table is added,
    // since cellSizeForTable takes the row size from m_pNodeSize.
    QZ_LayoutFile::readMembersOnly(QZ_NodeQZWarCityBattleQueue::kLayout, this);
    if (m_pScroll) {
        PlatformHelper::convertScollerViewSuitable(m_pScroll);
        m_table = GuildScreenKit::addTable(m_pScroll, this, this);
    }
    onResetWnd();
    // The first redraw has already called updateTime once, so the texts are right before the first
    // second has passed.
    schedule(schedule_selector(QZ_LayerQZWarCityInfo::updateTime), 1.0f);
    return true;
}

bool QZ_LayerQZWarCityInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pTimeTip", engine::LabelTTF*, m_pTimeTip);
    QZ_BIND_MEMBER("m_pEndTime", engine::LabelTTF*, m_pEndTime);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pMenuItemAttackCall", engine::MenuItem*, m_pMenuItemAttackCall);
    QZ_BIND_MEMBER("m_pTextAttackCall", engine::LabelTTF*, m_pTextAttackCall);
    QZ_BIND_MEMBER("m_pMenuItemTeleport", engine::MenuItem*, m_pMenuItemTeleport);
    QZ_BIND_MEMBER("m_pTextTeleport", engine::LabelTTF*, m_pTextTeleport);
    QZ_BIND_MEMBER("m_pNodeGerInfo", engine::Node*, m_pNodeGerInfo);
    QZ_BIND_MEMBER("m_pPlayerIcon", engine::Node*, m_pPlayerIcon);
    QZ_BIND_MEMBER("m_pPlayerName", engine::LabelTTF*, m_pPlayerName);
    QZ_BIND_MEMBER("m_pFightNum", engine::LabelTTF*, m_pFightNum);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarCityInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onAttackCallClick", QZ_LayerQZWarCityInfo::onAttackCallClick);
    QZ_BIND_MENU("onTeleportClick", QZ_LayerQZWarCityInfo::onTeleportClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerQZWarCityInfo::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerQZWarCityInfo::onCloseClick);
    QZ_BIND_CONTROL("onGerInfoClick", QZ_LayerQZWarCityInfo::onGerInfoClick);
    return nullptr;
}

// Builds the rows in display order: the city itself unless it is a born point, then its
// neighbours, with bosses moved up. For city 5 with neighbours 7, 0, 9 (an available boss) and 8,
// the list grows as [5], [5, 7], 0 skipped, [5, 9, 7], [5, 9, 7, 8].
void QZ_LayerQZWarCityInfo::calcListData() {
    m_rows.clear();
    QZ_QZWarData* data = war();
    const QZWarCityConfig* city = data->getCityConfig(static_cast<int32_t>(m_cityId));
    // The rows are already cleared here, so an unknown city gives an empty table and not the old
    // one.
    if (!city) {
        engine::log("QZ_LayerQZWarCityInfo no city config %d", m_cityId);
        return;
    }
    if (city->getBornPoint() == 0) {
        engine::log("defence city %d ", m_cityId);
        m_rows.push_back(m_cityId);
    }
    for (int32_t id : city->arround) {
        // Ids of zero or below are skipped, which also keeps the cast to unsigned from turning a
        // negative id into a huge one.
        if (id <= 0) continue;
        uint32_t target = static_cast<uint32_t>(id);
        if (data->getBossInfo(target)) {
            // A boss that is not available is left out altogether; it does not fall through to the
            // city branch.
            if (!data->isBossAvailable(target)) continue;
            engine::log("target boss %d ", id);
            // Bosses go in at index 1, or at the front when the list is empty. A second boss
            // therefore lands ahead of the first: [5, 9] becomes [5, 10, 9].
            m_rows.insert(m_rows.empty() ? m_rows.begin() : m_rows.begin() + 1, target);
        } else {
            engine::log("target city %d ", id);
            m_rows.push_back(target);
        }
    }
}

void QZ_LayerQZWarCityInfo::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    engine::log("QZ_LayerQZWarCityInfo::onResetWnd m_nCityId=%d", m_cityId);
    const QZWarCityConfig* city = war()->getCityConfig(static_cast<int32_t>(m_cityId));
    if (city) setText(m_pTitle, city->getName());
    // The rows must be rebuilt before reloadData, because the table callbacks read their count and
    // targets from m_rows.
    calcListData();
    if (m_table) m_table->reloadData();
    updateTime(0);
    show(m_pNodeGerInfo, false);
}

void QZ_LayerQZWarCityInfo::updateTime(float) {
    QZ_QZWarData* data = war();
    const QZWarBattleFieldInfo& field = data->getBattleField();
    setText(m_pEndTime, QZWarKit::timeLeft(field.state_end_time));
    // In any other state the tip keeps its last text.
    if (field.cur_state == 1) setText(m_pTimeTip, QZ_TextMgr::getText("70000179"));
    else if (field.cur_state == 2) setText(m_pTimeTip, QZ_TextMgr::getText("70000180"));
    const QZWarCityConfig* city = data->getCityConfig(static_cast<int32_t>(m_cityId));
    // An unknown city counts as no born point, so this alone does not disable the buttons.
    bool bornPoint = city && city->getBornPoint() != 0;
    bool alive = field.is_dead == 0;
    // Under one second left counts as over. Until then the button shows the time and stays
    // disabled; afterwards the next tick restores its caption without waiting for a server
    // message.
    if (QZWarKit::secondsTo(data->getMassCDEnd()) < 1) {
        setText(m_pTextAttackCall, QZ_TextMgr::getText("70000194"));
        enable(m_pMenuItemAttackCall, alive && !bornPoint);
    } else {
        setText(m_pTextAttackCall, Util::getTimeString(data->getMassCDEnd(), false));
        enable(m_pMenuItemAttackCall, false);
    }
    if (QZWarKit::secondsTo(data->getTPCDEnd()) < 1) {
        setText(m_pTextTeleport, QZ_TextMgr::getText("70000219"));
        const p_map_info* info = data->getMapInfo(m_cityId);
        const QZWarCampInfo& camp = data->getCampInfo();
        // Every condition must hold: the player is alive, the state is not 2, the city is neither
        // my_local nor a born point, it belongs to my_alliance, and teleports are left. With
        // tp_max 3, a tp_count of 2 passes and 3 does not. The info test stands before
        // info->owner, so a city without map info just disables the button.
        bool allowed = alive && field.cur_state != 2 && m_cityId != field.my_local && !bornPoint && info &&
                       info->owner == field.my_alliance && camp.tp_count < camp.tp_max;
        enable(m_pMenuItemTeleport, allowed);
    } else {
        setText(m_pTextTeleport, Util::getTimeString(data->getTPCDEnd(), false));
        enable(m_pMenuItemTeleport, false);
    }
}

// Nothing in this class calls it; it is the public way to fill and open the panel, which stays
// open until one of the hiding paths runs.
void QZ_LayerQZWarCityInfo::showMemberInfo(const p_member_info& member) {
    engine::log("showMemberInfo name=%s, power=%lld", member.name.c_str(), static_cast<long long>(member.power));
    show(m_pNodeGerInfo, true);
    setText(m_pPlayerName, member.name);
    setText(m_pFightNum, std::to_string(member.power));
    QZWarKit::putCard(m_pPlayerIcon, member.ger_type_id, member.ger_quality);
}

void QZ_LayerQZWarCityInfo::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    switch (number) {
        case QZWarMsg::kCampReply:
        case QZWarMsg::kEmbattleReply: dirty(); break;
        case QZWarMsg::kStatePush:
            // The push does not redraw by itself: the rows wait for a camp or embattle reply. Open
            // message boxes are removed as well, among them a teleport confirmation, whose
            // question may no longer fit the new state.
            war()->cs_alliance_enter_camp(m_cityId);
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            break;
        // Closing waits for the next frame, so the popup is not destroyed inside its own message
        // handler.
        case QZWarMsg::kReplayReply: scheduleOnce(schedule_selector(QZ_LayerQZWarCityInfo::close), 0); break;
        // Only the timers and buttons depend on the cooldown, so the table is not reloaded and
        // keeps its scroll position.
        case QZWarMsg::kMassReply: updateTime(0); break;
        default: break;
    }
}

void QZ_LayerQZWarCityInfo::close(float) { popLayer(false); }
void QZ_LayerQZWarCityInfo::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }
void QZ_LayerQZWarCityInfo::onGerInfoClick(engine::Ref*, unsigned int) { show(m_pNodeGerInfo, false); }
void QZ_LayerQZWarCityInfo::onAttackCallClick(engine::Ref*) { war()->cs_alliance_mass(2, m_cityId); }

// Asks before spending: if the gold does not cover the cost, no question appears, and otherwise
// the request goes out only from confirmTeleport. The temporary strings behind the c_str() calls
// live until showMessage returns, so it can read them during the call.
void QZ_LayerQZWarCityInfo::onTeleportClick(engine::Ref*) {
    uint16_t cost = war()->getTPCost();
    if (!QZWarKit::goldCovers(cost)) return;
    std::string body = QZ_Format::fillKey("70000220", static_cast<int>(cost));
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("70000219").c_str(), body.c_str(),
                                                QZ_TextMgr::getText("70000219").c_str(),
                                                QZ_TextMgr::getText("10000003").c_str(), this,
                                                menu_selector(QZ_LayerQZWarCityInfo::confirmTeleport), nullptr);
}

void QZ_LayerQZWarCityInfo::confirmTeleport(engine::Ref*) { war()->cs_alliance_tp(m_cityId); }

engine::Size QZ_LayerQZWarCityInfo::cellSizeForTable(TableView*) {
    // Without the bound node the rows fall back to 300 by 80.
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size(300, 80);
}

unsigned QZ_LayerQZWarCityInfo::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(m_rows.size()); }

TableViewCell* QZ_LayerQZWarCityInfo::tableCellAtIndex(TableView* table, unsigned idx) {
    QZ_NodeQZWarCityBattleQueue* row =
        idx < m_rows.size() ? QZ_NodeQZWarCityBattleQueue::create(m_cityId, m_rows[idx]) : nullptr;
    return GuildScreenKit::cellWithRow(table, row, cellSizeForTable(table), static_cast<int>(idx));
}

void QZ_LayerQZWarCityInfo::tableCellTouched(TableView*, TableViewCell*) { show(m_pNodeGerInfo, false); }
// Any scroll hides the member panel, so it does not stay open over rows that have moved.
void QZ_LayerQZWarCityInfo::scrollViewDidScroll(engine::ScrollView*) { show(m_pNodeGerInfo, false); }
