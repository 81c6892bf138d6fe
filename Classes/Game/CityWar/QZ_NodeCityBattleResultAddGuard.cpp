/*
 * Asks the server for the guard prices of a city when the add button is pressed, then opens the
 * hiring popup with them on the compare screen. The press registers for one reply, raises the wait
 * mask and sends the city id. The reply handler drops both, reads the prices into m_prices and
 * starts an action on this row, and that action passes the list on. m_prices therefore holds a
 * list only between the reply and the action.
 */
#include "Game/CityWar/QZ_NodeCityBattleResultAddGuard.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleResultBuild.h"
#include "Game/CityWar/QZ_LayerCityBattleResultCompare.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/actions/CallFunc.h"

using namespace CityBattleKit;

QZ_NodeCityBattleResultAddGuard* QZ_NodeCityBattleResultAddGuard::create(CB_CityDetail* detail,
                                                                         QZ_LayerCityBattleResultCompare* compare) {
    auto* row = new QZ_NodeCityBattleResultAddGuard();
    return engine::autoreleasedIfInit(row, row->init(detail, compare));
}

QZ_NodeCityBattleResultAddGuard::~QZ_NodeCityBattleResultAddGuard() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_detail);
    // Still set only if the row is destroyed between the reply and the action; otherwise the
    // action has emptied it.
    engine::safeRelease(m_prices);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pFighterPower, m_pName, m_pLevel, m_pHead, m_pControlAddGuard})
        engine::safeRelease(n);
}

bool QZ_NodeCityBattleResultAddGuard::init(CB_CityDetail* detail, QZ_LayerCityBattleResultCompare* compare) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_detail, detail);
    // Held weakly, so the row does not keep the compare screen alive.
    m_compare = compare;
    // No texts are written after this, so the labels show what the layout gives them.
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

void QZ_NodeCityBattleResultAddGuard::onAddClicked(engine::Ref*, unsigned int) {
    // Leaving before the registration and the mask means that a row without a city never waits for
    // a reply.
    if (!m_detail) return;
    QZ_Replies::registerAll(this, {CityBattleMsg::kNpcConsumeReply},
                            callfuncND_selector(QZ_NodeCityBattleResultAddGuard::onServerMsgRecv));
    wait(QZ_LayerCityBattleResultCompare::kWait);
    QZ_CityBattleData::getInstance()->cs_family_city_npc_consume(m_detail->getCityID());
}

// 15230: the guard prices; on 0 the hiring popup is pushed with them on the next frame.
void QZ_NodeCityBattleResultAddGuard::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    unwait();
    unlisten(this, CityBattleMsg::kNpcConsumeReply);
    ReplyReader r(buffer);
    engine::Array* prices = engine::Array::create();
    // When the prices cannot be read no popup follows, but the mask and the registration are
    // already gone, so the button can be pressed again.
    if (!readGuardPrices(r, prices)) return;
    // Retained because the action uses the list after this handler has returned.
    engine::assignRetained(m_prices, prices);
    runAction(engine::CallFunc::create([this] {
        // The reference moves from the member to this local, so the destructor cannot release it a
        // second time.
        engine::Array* list = m_prices;
        m_prices = nullptr;
        // If the compare screen has gone in the meantime nothing is pushed, but the list is still
        // released below.
        if (QZ_LayerCityBattleResultCompare* compare = m_compare.get())
            compare->pushLayer(QZ_LayerCityBattleResultBuild::create(m_detail, list, 0), false);
        engine::safeRelease(list);
    }));
}

bool QZ_NodeCityBattleResultAddGuard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pFighterPower", engine::LabelTTF*, m_pFighterPower);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pHead", engine::Node*, m_pHead);
    QZ_BIND_MEMBER("m_pControlAddGuard", engine::Node*, m_pControlAddGuard);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleResultAddGuard::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleResultAddGuard::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onAddClicked", QZ_NodeCityBattleResultAddGuard::onAddClicked);
    return nullptr;
}
