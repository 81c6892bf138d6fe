/*
 * Shows one boss camp on the war map and keeps its rebirth time current. init reads the layout,
 * builds the hit point bar, fills the node and starts a timer of one second. onResetWnd reads the
 * city table, the boss record and the boss type afresh from the shared war data and chooses
 * between the alive and the dead view. updateTime rewrites only the rebirth text, and a press is
 * passed to the map above.
 */
#include "Game/CityWar/QZ_NodeQZWarBoss.h"

#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
constexpr int kButtonPriority = 1;
}

QZ_NodeQZWarBoss* QZ_NodeQZWarBoss::create(int32_t campId) {
    auto* node = new QZ_NodeQZWarBoss();
    return engine::autoreleasedIfInit(node, node->init(campId));
}

QZ_NodeQZWarBoss::~QZ_NodeQZWarBoss() {
    // The list holds references to the members because safeRelease is given the member itself
    // here, not a copy. A Node*& cannot bind to a member of a derived pointer type, so the labels
    // have a loop of their own and the sprite, bar and button are released one by one.
    for (engine::Node*& n : {std::ref(m_pNodeAlive), std::ref(m_pNodeDead), std::ref(m_pSpriteParticle),
                             std::ref(m_pNodeParticle), std::ref(m_pNodeFight), std::ref(m_pEffectNearby)})
        engine::safeRelease(n);
    for (engine::LabelTTF*& l : {std::ref(m_pName), std::ref(m_pBossLevel), std::ref(m_pBossRebornTime)})
        engine::safeRelease(l);
    engine::safeRelease(m_pBloodBar);
    engine::safeRelease(m_bar);
    engine::safeRelease(m_pButton);
}

bool QZ_NodeQZWarBoss::init(int32_t campId) {
    if (!QZ_LayerWindow::init()) return false;
    // The camp id serves as the key for both the city table and the boss record.
    m_cityId = campId;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The bar is built from the layout's sprite and has to exist before onResetWnd sets its
    // percentage. Without the sprite m_bar stays null, which its users check.
    if (m_pBloodBar) {
        m_bar = Util::createBloodBar(m_pBloodBar);
        engine::safeRetain(m_bar);
    }
    onResetWnd();
    schedule(schedule_selector(QZ_NodeQZWarBoss::updateTime), 1.0f);
    return true;
}

bool QZ_NodeQZWarBoss::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pNodeAlive", engine::Node*, m_pNodeAlive);
    QZ_BIND_MEMBER("m_pBossLevel", engine::LabelTTF*, m_pBossLevel);
    QZ_BIND_MEMBER("m_pBloodBar", engine::Sprite*, m_pBloodBar);
    QZ_BIND_MEMBER("m_pNodeDead", engine::Node*, m_pNodeDead);
    QZ_BIND_MEMBER("m_pBossRebornTime", engine::LabelTTF*, m_pBossRebornTime);
    QZ_BIND_MEMBER("m_pSpriteParticle", engine::Node*, m_pSpriteParticle);
    QZ_BIND_MEMBER("m_pNodeParticle", engine::Node*, m_pNodeParticle);
    QZ_BIND_MEMBER("m_pNodeFight", engine::Node*, m_pNodeFight);
    QZ_BIND_MEMBER("m_pEffectNearby", engine::Node*, m_pEffectNearby);
    QZ_BIND_MEMBER("m_pButton", engine::ControlButton*, m_pButton);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQZWarBoss::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQZWarBoss::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onClicked", QZ_NodeQZWarBoss::onClicked);
    return nullptr;
}

float QZ_NodeQZWarBoss::getBarPercent() const { return m_bar ? m_bar->getPercentage() : 0.0f; }

void QZ_NodeQZWarBoss::onResetWnd() {
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    const QZWarCityConfig* city = war->getCityConfig(m_cityId);
    // Without a table row or a boss record the node keeps what it showed before; the timer runs on
    // regardless.
    if (!city) {
        engine::log("QZ_NodeQZWarBoss NULL city %d", m_cityId);
        return;
    }
    const p_alliance_boss* boss = war->getBossInfo(static_cast<uint32_t>(m_cityId));
    if (!boss) {
        engine::log("QZ_NodeQZWarBoss no boss %d", m_cityId);
        return;
    }
    if (m_pButton) m_pButton->setTouchPriority(kButtonPriority);
    // The same icon is passed for both button images, where a city passes two. A failure is only
    // logged and the rest is still filled in.
    if (!city->getIcon().empty() &&
        !QZWarKit::setButtonFrames(m_pButton, city->getIcon(), city->getIcon(), city->getIconWidth(),
                                   city->getIconHeight()))
        engine::log("NULL frame for cityIcon=%s", city->getIcon().c_str());
    if (const QZWarBossConfig* type = war->getBossConfig(static_cast<int32_t>(boss->boss_type))) {
        setText(m_pName, type->getName());
        bool alive = boss->hp > 0;
        show(m_pNodeAlive, alive);
        show(m_pNodeDead, !alive);
        // A dead boss leaves the level and the bar at their last values; they are written again by
        // the first reset that finds him alive.
        if (alive) {
            setText(m_pBossLevel, "lv:" + std::to_string(boss->level));
            if (m_bar) m_bar->setPercentage(static_cast<float>(QZWarKit::hpPercent(boss->hp, boss->max_hp)));
        }
    } else {
        // An unknown boss type gets a fallback name, and both views are hidden because neither can
        // be relied on to match it.
        setText(m_pName, QZ_TextMgr::getText("70000210"));
        show(m_pNodeAlive, false);
        show(m_pNodeDead, false);
    }
    QZWarKit::showMapMarks(m_cityId, m_pSpriteParticle, m_pNodeParticle, m_pEffectNearby, m_pNodeFight);
    // Writes the rebirth text at once instead of leaving it empty until the first tick.
    updateTime(0);
}

void QZ_NodeQZWarBoss::updateTime(float) {
    const p_alliance_boss* boss = QZ_QZWarData::getInstance()->getBossInfo(static_cast<uint32_t>(m_cityId));
    // The record is fetched on each tick and no counter is kept here, so late ticks do not add up
    // to an error. Reaching the rebirth time does not change the view; that takes another
    // onResetWnd.
    if (boss && boss->hp == 0) setText(m_pBossRebornTime, QZWarKit::timeLeft(boss->time));
}

void QZ_NodeQZWarBoss::onClicked(engine::Ref*, unsigned int) {
    if (QZ_LayerQZWarMap* map = QZWarKit::mapAbove(this)) map->willShowBossInfo(static_cast<uint32_t>(m_cityId));
}
