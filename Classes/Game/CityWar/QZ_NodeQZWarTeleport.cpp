/*
 * Shows one teleport target with its use count and price, and starts the teleport on a click. init
 * fills the fixed texts once, while updateTime runs each second to switch between price and
 * cooldown and to enable the button. The cooldown and the battle state come from the shared war
 * data, so they are the same for rows shown together. A click checks the gold and then hands the
 * city over to the map.
 */
#include "Game/CityWar/QZ_NodeQZWarTeleport.h"

#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

QZ_NodeQZWarTeleport* QZ_NodeQZWarTeleport::create(const p_tp_info& info) {
    auto* row = new QZ_NodeQZWarTeleport();
    return engine::autoreleasedIfInit(row, row->init(info));
}

QZ_NodeQZWarTeleport::~QZ_NodeQZWarTeleport() {
    // As the list holds std::ref wrappers, each release acts on the member itself.
    for (engine::Node*& n : {std::ref(m_pNodeSize), std::ref(m_pNodeCost), std::ref(m_pNodeInCD)})
        engine::safeRelease(n);
    for (engine::LabelTTF*& l : {std::ref(m_pName), std::ref(m_pNumber), std::ref(m_pCost), std::ref(m_pCDTime)})
        engine::safeRelease(l);
    engine::safeRelease(m_pMenuItemTeleport);
}

bool QZ_NodeQZWarTeleport::init(const p_tp_info& info) {
    if (!QZ_LayerWindow::init()) return false;
    // Keeps a copy, because the click handler needs the city id long after the caller's reference
    // may have ended.
    m_info = info;
    QZ_LayoutFile::readInto(this, kLayout, this);
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    // A city without config leaves the three labels as the layout set them; the timer below still
    // starts.
    if (const QZWarCityConfig* city = war->getCityConfig(static_cast<int32_t>(info.camp_id))) {
        setText(m_pName, city->getName());
        // With tp_count 2 and tp_max 5 this reads "2/5". It is written once, so updateTime does
        // not follow later changes of the count.
        setText(m_pNumber, std::to_string(info.tp_count) + "/" + std::to_string(info.tp_max));
        setText(m_pCost, std::to_string(war->getTPCost()));
    }
    // The first scheduled tick comes only after a second, so this call sets the right state at
    // once.
    updateTime(0);
    schedule(schedule_selector(QZ_NodeQZWarTeleport::updateTime), 1.0f);
    return true;
}

bool QZ_NodeQZWarTeleport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pNumber", engine::LabelTTF*, m_pNumber);
    QZ_BIND_MEMBER("m_pNodeCost", engine::Node*, m_pNodeCost);
    QZ_BIND_MEMBER("m_pCost", engine::LabelTTF*, m_pCost);
    QZ_BIND_MEMBER("m_pNodeInCD", engine::Node*, m_pNodeInCD);
    QZ_BIND_MEMBER("m_pCDTime", engine::LabelTTF*, m_pCDTime);
    QZ_BIND_MEMBER("m_pMenuItemTeleport", engine::MenuItem*, m_pMenuItemTeleport);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQZWarTeleport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onTeleportClick", QZ_NodeQZWarTeleport::onTeleportClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQZWarTeleport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Ignores the elapsed time and works from the cooldown's end, so late or skipped ticks add no
// drift.
void QZ_NodeQZWarTeleport::updateTime(float) {
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    bool cooling = QZWarKit::secondsTo(war->getTPCDEnd()) > 0;
    setText(m_pCDTime, QZWarKit::timeLeft(war->getTPCDEnd()));
    show(m_pNodeInCD, cooling);
    show(m_pNodeCost, !cooling);
    const QZWarBattleFieldInfo& field = war->getBattleField();
    // Clickable only with the cooldown over, cur_state other than 2 and the player not dead. With
    // 10 seconds left the button is off and the clock replaces the price; at 0 the price returns.
    bool on = !cooling && field.cur_state != 2 && field.is_dead == 0;
    if (m_pMenuItemTeleport) m_pMenuItemTeleport->setEnabled(on);
}

void QZ_NodeQZWarTeleport::onTeleportClick(engine::Ref*) {
    engine::log("QZ_NodeQZWarTeleport::onTeleportClick tag(%d) tp %d ", getTag(), m_info.camp_id);
    // Reads the price afresh instead of trusting the label, and stops here when the gold does not
    // cover it.
    if (!QZWarKit::goldCovers(QZ_QZWarData::getInstance()->getTPCost())) return;
    // Does nothing when the row has no war map above it.
    if (QZ_LayerQZWarMap* map = QZWarKit::mapAbove(this)) map->willTeleport(m_info.camp_id);
}
