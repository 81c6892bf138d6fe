/*
 * Builds a ship node from its layout and updates it as the owner calls in. create() runs init(),
 * where the layout reader passes named nodes to the binding callbacks, and only then are the
 * pictures and kill bubbles hidden. showShip() must follow, because it picks the picture, fills
 * the name and hit points, and stores the role id that a tap later sends. The kill bubble is the
 * one part on a timer: sayByKillNum() starts it and tickKill() ends it.
 */
#include "Game/RedCliff/QZ_NodeIslandShip.h"

#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/ShipTemplete.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using GuildScreenKit::show;

namespace {
constexpr float kTick = 1.0f;
constexpr int kBubbleTicks = 5;
}

QZ_NodeIslandShip* QZ_NodeIslandShip::create() {
    auto* ship = new QZ_NodeIslandShip();
    return engine::autoreleasedIfInit(ship, ship->init());
}

QZ_NodeIslandShip::~QZ_NodeIslandShip() {
    // The kill timer may still be scheduled here, so it is stopped before the bubbles it touches
    // are released.
    unscheduleAllSelectors();
    engine::safeRelease(m_bar);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteShip);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeKill);
    engine::safeRelease(m_pPlayerName);
    engine::safeRelease(m_pBloodBar);
    engine::safeRelease(m_pNodeFight);
}

bool QZ_NodeIslandShip::init() {
    if (!engine::Node::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Has to come after the layout read, since the picture and bubble arrays hold only nulls until
    // the binding callbacks have filled them.
    onResetWnd();
    return true;
}

bool QZ_NodeIslandShip::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER_ARRAY("m_pSpriteShip%d", engine::Sprite*, m_pSpriteShip, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeKill%d", engine::Node*, m_pNodeKill, 1);
    QZ_BIND_MEMBER("m_pPlayerName", engine::LabelTTF*, m_pPlayerName);
    QZ_BIND_MEMBER("m_pBloodBar", engine::Sprite*, m_pBloodBar);
    QZ_BIND_MEMBER("m_pNodeFight", engine::Node*, m_pNodeFight);
    return false;
}

engine::SEL_MenuHandler QZ_NodeIslandShip::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onDetailClick", QZ_NodeIslandShip::onDetailClick);
    return nullptr;
}

void QZ_NodeIslandShip::onResetWnd() {
    for (engine::Sprite* s : m_pSpriteShip) show(s, false);
    for (engine::Node* n : m_pNodeKill) show(n, false);
}

void QZ_NodeIslandShip::showShip(int shipType, int camp, uint32_t roleId, const std::string& name) {
    // Picture i belongs to template i, so the type is matched through the templates instead of
    // being used as an index. If template 2 carries shipType, m_pSpriteShip[2] is shown. The first
    // null template ends the search.
    for (int i = 0; i < RedCliff::kShipKinds; ++i) {
        ShipTemplete* t = RedCliffKit::templateAt(i);
        if (!t) break;
        if (t->getShipType() == shipType) show(m_pSpriteShip[i], true);
    }
    // Wei ships face the other way. All pictures are turned, not just the visible one.
    if (camp == RedCliff::kCampWei)
        for (engine::Sprite* s : m_pSpriteShip)
            if (s) s->setRotation(180.0f);
    m_roleId = roleId;
    if (m_pPlayerName) m_pPlayerName->setString(name);
    // The bar takes the place of the layout's sprite once. Later calls find m_bar set and only
    // change its percentage.
    if (!m_bar) m_bar = RedCliffKit::replaceByBar(m_pBloodBar);
    if (m_bar) m_bar->setPercentage(QZ_DataRedCliff::getInstance()->getShipHpByRoleId(roleId));
}

void QZ_NodeIslandShip::showBlowBubble(bool shown) { show(m_pNodeFight, shown); }

void QZ_NodeIslandShip::sayByKillNum(int count) {
    // Clamps to 1..kKillBubbles before the count becomes an index: 0 gives k = 1 and slot 0, 3
    // gives slot 2, 9 gives k = 5 and slot 4.
    int k = count < 1 ? 1 : count > kKillBubbles ? kKillBubbles : count;
    show(m_pNodeKill[k - 1], true);
    // Restarting the count gives a new kill the full display time even if an earlier bubble was
    // already three ticks old.
    m_ticks = 0;
    schedule(schedule_selector(QZ_NodeIslandShip::tickKill), kTick);
}

void QZ_NodeIslandShip::tickKill(float) {
    // Ticks 1 to 4 return here; the fifth stops the timer and hides every bubble, whichever one
    // was shown.
    if (++m_ticks < kBubbleTicks) return;
    unscheduleAllSelectors();
    for (engine::Node* n : m_pNodeKill) show(n, false);
}

void QZ_NodeIslandShip::onDetailClick(engine::Ref*) {
    // The player's own ship never sends a request. The cast makes both sides unsigned 32-bit
    // values for the comparison.
    if (!m_canClick || m_roleId == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID())) return;
    QZ_DataRedCliff::getInstance()->cs_familyShip_viewOther(m_roleId);
}
