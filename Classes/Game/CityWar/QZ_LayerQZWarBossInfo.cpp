/*
 * Fills a popup with the state of one boss and closes it when the war state changes. init stores
 * the id, registers for the state push, reads the layout and calls onResetWnd. That method looks
 * up the city, its boss and the boss type in the shared war data, each lookup depending on the one
 * before. The popup sends no request of its own; it shows what the war data already holds.
 */
#include "Game/CityWar/QZ_LayerQZWarBossInfo.h"

#include <cstdio>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

QZ_LayerQZWarBossInfo* QZ_LayerQZWarBossInfo::create(int32_t campId) {
    auto* popup = new QZ_LayerQZWarBossInfo();
    return engine::autoreleasedIfInit(popup, popup->init(campId));
}

QZ_LayerQZWarBossInfo::~QZ_LayerQZWarBossInfo() {
    // Both checks come before getInstance, so a popup destroyed during shutdown does not reach for
    // a socket layer that is already gone.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(QZWarMsg::kStatePush, this);
    engine::safeRelease(m_pNodeInfo);
    engine::safeRelease(m_pBossImage);
    // std::ref lets the loop work on the members themselves; a plain list of pointers would hand
    // safeRelease copies.
    for (engine::LabelTTF*& l : {std::ref(m_pName), std::ref(m_pLevel), std::ref(m_pScore), std::ref(m_pCurHp),
                                 std::ref(m_pDetail)})
        engine::safeRelease(l);
}

bool QZ_LayerQZWarBossInfo::init(int32_t campId) {
    if (!QZ_LayerWindow::init()) return false;
    // The camp id is kept as the city id, and onResetWnd uses the same number for both the city
    // and the boss lookup. It must be set before that call.
    m_cityId = campId;
    QZ_QZWarData::getInstance();
    SocketManager::getInstance()->registerResponseObject(
        QZWarMsg::kStatePush, callfuncND_selector(QZ_LayerQZWarBossInfo::onServerMsgRecv), this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerQZWarBossInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeInfo", engine::Node*, m_pNodeInfo);
    QZ_BIND_MEMBER("m_pBossImage", engine::Node*, m_pBossImage);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    QZ_BIND_MEMBER("m_pCurHp", engine::LabelTTF*, m_pCurHp);
    QZ_BIND_MEMBER("m_pDetail", engine::LabelTTF*, m_pDetail);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarBossInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerQZWarBossInfo::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerQZWarBossInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerQZWarBossInfo::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    engine::log("QZ_LayerQZWarBossInfo::onResetWnd m_nCityId=%d", m_cityId);
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    // A missing city or boss ends the redraw with the nodes left as they were; only an unknown
    // boss type, further down, hides the info and the description.
    if (!war->getCityConfig(m_cityId)) {
        engine::log("QZ_NodeQZWarBoss NULL city %d", m_cityId);
        return;
    }
    const p_alliance_boss* boss = war->getBossInfo(static_cast<uint32_t>(m_cityId));
    if (!boss) {
        engine::log("QZ_NodeQZWarBoss no boss at %d", m_cityId);
        return;
    }
    const QZWarBossConfig* type = war->getBossConfig(static_cast<int32_t>(boss->boss_type));
    if (!type) {
        engine::log("QZ_NodeQZWarBoss null boss info %d", boss->boss_type);
        show(m_pNodeInfo, false);
        show(m_pDetail, false);
        return;
    }
    show(m_pNodeInfo, true);
    show(m_pDetail, true);
    if (m_pBossImage) {
        // The old card is removed first, or every redraw would stack another one on top. The new
        // card goes to the middle of the holder: a 200 by 100 holder puts it at (100, 50). If no
        // card can be made, the holder stays empty.
        m_pBossImage->removeAllChildrenWithCleanup(true);
        if (QZ_NodeGerCard* card = QZ_NodeGerCard::createWithType(type->getGerTypeId())) {
            engine::Size s = m_pBossImage->getContentSize();
            card->setPosition(engine::Point(s.width / 2, s.height / 2));
            m_pBossImage->addChild(card);
        }
    }
    setText(m_pName, type->getName());
    setText(m_pLevel, QZ_Format::fillKey("70000211", static_cast<int>(boss->level)));
    setText(m_pScore, QZ_Format::fillKey("70000212", static_cast<int>(boss->score)));
    char hp[48];
    // Two decimals and a percent sign: a value of 37.5 gives "37.50%". snprintf cuts the text at
    // the buffer size instead of writing past it.
    std::snprintf(hp, sizeof hp, "%.2f%%", QZWarKit::hpPercent(boss->hp, boss->max_hp));
    setText(m_pCurHp, hp);
    setText(m_pDetail, type->getDes());
}

// The pop is put off with a zero delay because popping can destroy the popup, whose destructor
// unregisters from the socket manager, and that manager may still be in the middle of delivering
// this push.
void QZ_LayerQZWarBossInfo::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (QZ_Replies::open(data, number) && number == QZWarMsg::kStatePush)
        scheduleOnce(schedule_selector(QZ_LayerQZWarBossInfo::close), 0);
}

void QZ_LayerQZWarBossInfo::close(float) { popLayer(false); }
void QZ_LayerQZWarBossInfo::onCloseClick(engine::Ref*) { popLayer(false); }
