/*
 * Turns the battle card into a standing arena figure by replacing steps of the base class's init.
 * The scene is stored first, then the base init calls back into createActionPlayer and setUpFace
 * here. Actions go to an arena player held in a field of its own, so the base class's player stays
 * unset unless someone sets it, and the methods that use a player are overridden to match. Death
 * and details are reduced to hiding the overlay.
 */
#include "Game/Fight/QZ_NodeShowArena.h"

#include "Game/Arena/QZ_ArenaActionManager.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/actions/Animate.h"

QZ_NodeShowArena* QZ_NodeShowArena::create(p_fighter* fighter, int side, QZ_SceneArena* scene) {
    QZ_NodeShowArena* card = new QZ_NodeShowArena();
    return engine::autoreleasedIfInit(card, card->init(fighter, side, scene));
}

QZ_NodeShowArena::~QZ_NodeShowArena() { engine::safeRelease(m_pArenaManager); }

bool QZ_NodeShowArena::init(p_fighter* fighter, int side, QZ_SceneArena* scene) {
    // Must precede the base init, which calls createActionPlayer while it runs, and that reads
    // this field.
    m_pArenaScene = scene;
    return QZ_NodeShow::init(fighter, side, scene);
}

void QZ_NodeShowArena::createActionPlayer() {
    engine::safeRelease(m_pArenaManager);
    // The card takes its own reference to the player and gives it up in the destructor or when a
    // new player is made.
    m_pArenaManager = QZ_ArenaActionManager::create(this, m_pArenaScene);
    engine::safeRetain(m_pArenaManager);
}

// The figure: second-side fighters "m1_victory_0.png" of "frm_m1_victory.plist", first-side ones
// "m2_victory_0.png" of "frm_m2_victory.plist" mirrored.
void QZ_NodeShowArena::setUpFace(const GerTemplete*) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    bool second = isSecondSide();
    frames->addSpriteFramesWithFile(second ? "frm_m1_victory.plist" : "frm_m2_victory.plist");
    engine::SpriteFrame* frame = frames->findSpriteFrame(second ? "m1_victory_0.png" : "m2_victory_0.png");
    // Flipping is a feature of sprites, and the bound field is a plain node, so the cast guards
    // against a layout with another node type. Side 1 stays unflipped.
    if (auto* face = dynamic_cast<engine::Sprite*>(m_pSpriteFace)) face->setFlipX(!second);
    // Also builds the two bars, so it is needed even if the frame was not found.
    setSpriteFrame(frame);
}

void QZ_NodeShowArena::startAction(p_action* action) {
    if (m_pArenaManager) m_pArenaManager->playKillTheAnimation(action);
}

void QZ_NodeShowArena::settleAction(p_action* action) {
    if (!m_pArenaManager) return;
    m_pArenaManager->setList(action);
    m_pArenaManager->setSettling(true);
    m_pArenaManager->goPlay();
    m_pArenaManager->setSettling(false);
}

void QZ_NodeShowArena::showRageEffect() {
    if (m_pArenaManager) m_pArenaManager->addAngryEffct();
}

// Leaves hit points, bars and the listener alone, unlike the base method.
void QZ_NodeShowArena::whenDead() { fight::showNode(m_pMoreInfo, false); }

void QZ_NodeShowArena::setDetailShow(bool show) {
    // Stored for isDetailShow, though the overlay is hidden for either value.
    m_detailShow = show;
    fight::showNode(m_pMoreInfo, false);
}

void QZ_NodeShowArena::setBoss(bool boss) {
    m_boss = boss;
    setScale(boss ? 1.5f : 1.0f);
}

void QZ_NodeShowArena::playAnimation(const std::string& plist, const std::string& name) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationsWithFile(plist);
    engine::Animation* animation = cache->animationByName(name);
    // An unknown name is logged and the figure keeps whatever it was showing.
    if (!animation) {
        engine::log("no animation for name %s", name.c_str());
        return;
    }
    if (m_pSpriteFace) m_pSpriteFace->runAction(engine::Animate::create(animation));
}
