/*
 * Draws one ship by toggling and turning nodes read from a layout. create runs init, which lets
 * the layout reader fill the members through onAssignCCBMemberVariable and then hides the wake and
 * pictures. Ship types are turned into picture indexes through the guild's template list, so that
 * list must be loaded before a ship can show.
 */
#include "Game/RedCliff/Qz_NodeShipUnit.h"

#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Sprite.h"

using GuildScreenKit::show;

Qz_NodeShipUnit* Qz_NodeShipUnit::create() {
    auto* node = new Qz_NodeShipUnit();
    return engine::autoreleasedIfInit(node, node->init());
}

Qz_NodeShipUnit::~Qz_NodeShipUnit() {
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteShip);
    engine::safeRelease(m_pNodeWater);
    engine::safeRelease(m_pSpriteQipao);
    engine::safeRelease(m_pNodeFight);
}

bool Qz_NodeShipUnit::init() {
    if (!engine::Node::init()) return false;
    // The members are null until the layout is read, so the reset has to follow it.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool Qz_NodeShipUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    // Names count from 1 and the array from 0: "m_pSpriteShip1" is the picture of template index
    // 0.
    QZ_BIND_MEMBER_ARRAY("m_pSpriteShip%d", engine::Sprite*, m_pSpriteShip, 1);
    QZ_BIND_MEMBER("m_pNodeWater", engine::Node*, m_pNodeWater);
    QZ_BIND_MEMBER("m_pSpriteQipao", engine::Sprite*, m_pSpriteQipao);
    QZ_BIND_MEMBER("m_pNodeFight", engine::Node*, m_pNodeFight);
    return false;
}

void Qz_NodeShipUnit::onResetWnd() {
    show(m_pNodeWater, false);
    for (engine::Sprite* s : m_pSpriteShip) show(s, false);
}

void Qz_NodeShipUnit::showShipById(int shipType) {
    for (engine::Sprite* s : m_pSpriteShip) show(s, false);
    // An unknown type gives -1 and leaves all pictures hidden.
    int i = RedCliffKit::templateIndexOf(shipType);
    if (i >= 0 && i < RedCliff::kShipKinds) show(m_pSpriteShip[i], true);
}

void Qz_NodeShipUnit::showShip(int shipType, int camp, bool water) {
    // Nothing is hidden first, so a node that showed another type needs onResetWnd before this.
    // Camps other than 2 leave the rotation as it is.
    int i = RedCliffKit::templateIndexOf(shipType);
    if (i >= 0 && i < RedCliff::kShipKinds) show(m_pSpriteShip[i], true);
    if (camp == RedCliff::kCampWei) setShipRotate(180.0f);
    setWater(water);
}

void Qz_NodeShipUnit::setShipRotate(float degrees) {
    // Hidden pictures turn too, so a later change of type keeps the heading. The bubbles aren't
    // turned.
    for (engine::Sprite* s : m_pSpriteShip)
        if (s) s->setRotation(degrees);
    if (m_pNodeWater) m_pNodeWater->setRotation(degrees);
}

void Qz_NodeShipUnit::setWater(bool shown) { show(m_pNodeWater, shown); }
void Qz_NodeShipUnit::showBubble(bool shown) { show(m_pSpriteQipao, shown); }
void Qz_NodeShipUnit::showBlowBubble(bool shown) { show(m_pNodeFight, shown); }
