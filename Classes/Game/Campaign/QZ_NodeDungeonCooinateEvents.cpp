// The event places of the events view: the first world boss (kind 6), floor climbing (kind 7),
// the grey mark (kind 10). Kind 11 is an encounter place.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "Game/Dungeon/QZ_NodeHuLao.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using namespace CampaignIds;

namespace {
constexpr float kEventWait = 600.0f;
constexpr uint16_t kBossOpenReply = EventIds::kFirstBossBlock + 2;  // 11202
constexpr uint16_t kBossInfoReply = EventIds::kFirstBossBlock + 3;  // 11203
// One climb request is answered by one of these three numbers, so they are registered and dropped
// as a group. A number added here also has to be added to the condition in onEventAnswer, or its
// answer is ignored there.
constexpr uint16_t kClimbReplies[] = {EventIds::kClimbWait, EventIds::kClimbStop, EventIds::kClimbOn};

std::string text(const char* key) { return QZ_TextMgr::getText(key); }
int serverNow() { return static_cast<int>(SocketClient::getInstance()->getServerTime()); }
}  // namespace

bool QZ_NodeDungeonCooinate::isEventPlace() const { return m_nodeType == kTypeFirstBoss || m_nodeType == kTypeClimb; }

// Any kind but the first boss gets the climbing limit, so callers must deal with the grey mark
// before they ask.
int QZ_NodeDungeonCooinate::eventLevelLimit() const {
    QZ_RoleData* r = QZ_RoleData::getInstance();
    return m_nodeType == kTypeFirstBoss ? r->getRoleHulaoLimit() : r->getRoleHuaRongLimit();
}

// Puts the place back into its plain state first, then fills it from the event's record.
// m_closeTime holds the event's begin time here, not an end; without a record it is 0, which reads
// as already begun.
void QZ_NodeDungeonCooinate::showEventPlace() {
    m_active = false;
    m_closeTime = -1;
    m_open = true;
    play("notactive");
    if (m_nodeType == kTypeEventMark) {
        if (m_pNumber) m_pNumber->setColor(engine::Color3B(166, 166, 166));
        for (engine::Node* star : m_pStar)
            if (star) star->setVisible(false);
        return;
    }
    QZ_EventManager* events = QZ_EventManager::getInstence();
    QZ_EventData* boss = m_nodeType == kTypeFirstBoss ? events->getBoss(EventIds::kFirstBoss) : nullptr;
    QZ_EventData2* climb = m_nodeType == kTypeClimb ? events->getClimb() : nullptr;
    if (m_pName) m_pName->setString(boss ? boss->getEventName() : climb ? climb->getEventName() : "");
    m_closeTime = boss ? boss->getBeginTime() : climb ? climb->getBeginTime() : 0;
    if (m_closeTime < serverNow()) {
        if (m_pCloseTime) m_pCloseTime->setString(text("10000593"));
    } else {
        if (m_pCloseTime) m_pCloseTime->setString(text("10000594"));
        // Called once by hand so that the time shows at once, not a second later. When the begin
        // time equals the server's second, this call already writes the begun text; the schedule
        // set next then runs one more step and removes itself.
        tickEventCountDown(0);
        schedule(schedule_selector(QZ_NodeDungeonCooinate::tickEventCountDown), 1.0f);
    }
    // Stars are only hidden here, never shown: with 3 climb stars, indices 3 and 4 go dark and 0
    // to 2 stay as they are. The boss has no star count, so all five are hidden.
    int stars = climb ? climb->getStar() : 0;
    for (int i = 0; i < 5; ++i)
        if (m_pStar[i] && i >= stars) m_pStar[i]->setVisible(false);
    int limit = eventLevelLimit();
    bool locked = static_cast<int>(QZ_RoleData::getInstance()->getLevel()) < limit;
    if (m_pNodeLimit) m_pNodeLimit->setVisible(locked);
    if (locked && m_pLevelLimit) m_pLevelLimit->setString(QZ_Format::fillKey("10000595", limit));
}

// The time left is taken afresh from the server clock at each step, so late or skipped steps add
// no drift. With 3661 seconds left the label reads 1:01:01; at 0 the event counts as begun.
void QZ_NodeDungeonCooinate::tickEventCountDown(float) {
    int seconds = m_closeTime - serverNow();
    if (seconds <= 0) {
        if (m_pCloseTime) m_pCloseTime->setString(text("10000593"));
        unschedule(schedule_selector(QZ_NodeDungeonCooinate::tickEventCountDown));
        return;
    }
    if (m_pCloseTime) m_pCloseTime->setString(countDownText(seconds));
}

void QZ_NodeDungeonCooinate::onEventPlaceClick() {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    // The mark has neither a level limit nor a request, so it must leave before both; its box
    // repeats the text now in the time label.
    if (m_nodeType == kTypeEventMark) {
        std::string shown = m_pCloseTime ? m_pCloseTime->getString() : "";
        message->showMessage(text("10000603").c_str(), shown.c_str(), text("10000014").c_str());
        return;
    }
    // The level is read again at the touch, so a role that has risen since the place was drawn
    // gets in. Level equal to the limit is enough: limit 30 turns away 29 and admits 30.
    int limit = eventLevelLimit();
    if (static_cast<int>(QZ_RoleData::getInstance()->getLevel()) < limit) {
        message->showMessage(QZ_Format::fillKey("30000765", limit).c_str());
        return;
    }
    message->showMessage(text("10000598").c_str(), kEventWait);
    // Both branches register before they send, so that an answer cannot arrive while nobody
    // listens.
    auto handler = callfuncND_selector(QZ_NodeDungeonCooinate::onServerMsgRecv);
    if (m_nodeType == kTypeFirstBoss) {
        // The boss may take two answers to one request: 11202 tells whether it is open, and 11203
        // follows when it is. Both are therefore registered up front.
        CampaignWire::listen(this, kBossOpenReply, handler);
        CampaignWire::listen(this, kBossInfoReply, handler);
        QZ_EventManager::getInstence()->cs_hula_open();
    } else {
        for (uint16_t n : kClimbReplies) CampaignWire::listen(this, n, handler);
        QZ_EventManager::getInstence()->cs_hron_info();
    }
}

// The event manager has read the answer first; here it only picks the panel, shown in the hub's
// place (nothing without a hub).
void QZ_NodeDungeonCooinate::onEventAnswer(uint16_t number) {
    QZ_LayerWindow* panel = nullptr;
    if (number == kBossOpenReply) {
        CampaignWire::unlisten(this, kBossOpenReply);
        QZ_EventData* boss = QZ_EventManager::getInstence()->getBoss(EventIds::kFirstBoss);
        if (boss && boss->getIsOpen()) return;  // 11203 follows
        // Closed, or no record at all: 11203 is not waited for any more, so its registration goes
        // too and the panel is made right away.
        CampaignWire::unlisten(this, kBossInfoReply);
        panel = QZ_NodeHuLao::create();
    } else if (number == kBossInfoReply) {
        CampaignWire::unlisten(this, kBossInfoReply);
        panel = QZ_NodeHuLao::create();
    } else if (number == EventIds::kClimbWait || number == EventIds::kClimbStop || number == EventIds::kClimbOn) {
        // Whichever of the three came, the other two are dropped with it, or a later one would
        // open a panel without a touch. Only kClimbOn leads to the node panel; the other two share
        // the layer panel.
        for (uint16_t n : kClimbReplies) CampaignWire::unlisten(this, n);
        if (number == EventIds::kClimbOn) panel = QZ_NodeHuaRong::create();
        else panel = QZ_LayerHuaRong::create();
    } else {
        return;
    }
    if (QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::runningHub()) hub->showSubLayer(panel);
}
