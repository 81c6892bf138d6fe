/*
 * Plays one fight record on one card as a chain of steps: an optional special effect, an optional
 * walk to the target, then the action itself. The first two steps end in callbacks that start the
 * next one, so the record in m_pList has to stay alive until the last callback has run. goPlay
 * then either switches a buff or debuff, or runs attack, which plays templates through
 * AttackactionOver and effect before it applies damage, rage, death and the walk back. The flags
 * m_waiting, m_moved, m_isDead and m_deathEffect carry state between steps and between actions, so
 * the order of the calls matters.
 */
#include "Game/Fight/QZ_ActionManager.h"

#include <cmath>
#include <cstdlib>

#include "Common/QZ_Audio.h"
#include "Game/Fight/BuffEffect.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_Action.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/Fight/QZ_FightListener.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "Game/Fight/QZ_NodeDamage.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "engine/Actions.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

using namespace fight;

// Keyed by the name with its extension. It holds file bytes and not nodes, so each call of
// readFileNode builds a fresh node graph.
std::map<std::string, std::string> QZ_ActionManager::s_layoutFileCache;

namespace {
constexpr float kBossScale = 1.5f;
constexpr int kMaxShownTargets = 6;
constexpr float kRadToDeg = 57.29578f;

// Both spellings count because readFileNode also accepts a name without its extension. The name is
// compared before "ccbfiles/" is put in front.
bool isDeathEffectName(const std::string& name) { return name == "efc_death.ccbi" || name == "efc_death"; }
}  // namespace

QZ_ActionManager::QZ_ActionManager(QZ_NodeShow* card, QZ_SceneGame* scene) : m_pCard(card), m_pScene(scene) {}

QZ_ActionManager::~QZ_ActionManager() = default;

// A callback that fires afterwards finds null pointers: moveToEnemy and goPlay return at once, and
// goReStart only clears m_waiting.
void QZ_ActionManager::detach() {
    m_pCard = nullptr;
    m_pScene = nullptr;
}

engine::Node* QZ_ActionManager::readFileNode(const std::string& name, engine::LayoutAnimationManager** manager) {
    std::string file = name;
    // The length is tested first because size() - 5 would wrap round for a shorter name and
    // compare would throw. "efc_death" becomes "efc_death.ccbi".
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".ccbi") != 0) file += ".ccbi";
    const std::string* bytes = cachedFile(s_layoutFileCache, file);
    if (!bytes) return nullptr;
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::Node* node = reader->readNodeGraphFromData(*bytes);
    if (!node) {
        engine::log("get node from (%s) failed!", file.c_str());
        return nullptr;
    }
    // *manager is written only on success, so the caller should set it to null beforehand. The
    // caller owns the extra reference and has to release it.
    if (manager) {
        *manager = reader->getAnimationManager();
        engine::safeRetain(*manager);
    }
    return node;
}

void QZ_ActionManager::puargeCache() { s_layoutFileCache.clear(); }

// The card's parent is the node that walks. Effects attached to it travel with the card but are
// not the card's children.
engine::Node* QZ_ActionManager::positionNode() const { return m_pCard ? m_pCard->getParent() : nullptr; }

int QZ_ActionManager::actionId() const {
    return m_pList && m_pList->action ? m_pList->action->actionID : -1;
}

// Plays the special effect first when it comes up (its chance drawn from the fight's random
// source); the walk follows it, or starts at once.
void QZ_ActionManager::playKillTheAnimation(p_action* action) {
    // Stored before the checks, so getList() returns this record even when nothing can be played.
    m_pList = action;
    if (!m_pCard || !m_pScene || !action || !action->action) return;
    const QZ_ActionEffect* special = action->action->specialEffect;
    // The draw is 0..99, so a ccbirate of 30 passes for 0..29, 0 never passes and 100 always does.
    // A number is drawn only when the template has a special effect; an extra draw here would
    // shift every later result of a seeded fight.
    if (special && QZ_FightRandom::next() % 100 < special->ccbirate) {
        engine::Node* layout = readFileNode("ccbfiles/" + special->effectName);
        if (layout) {
            // Tells goReStart that this player stopped the loop and has to start it again. If the
            // layout can't be read, none of this happens and the walk starts at once.
            m_waiting = true;
            m_pScene->stopPlaybackLoop();
            m_pScene->setTouch(false);
            m_pScene->addChild(layout, kZSpecialEffect);
            layout->runAction(engine::Sequence::create(
                engine::DelayTime::create(special->effectTime),
                engine::CallFunc::create(this, callfunc_selector(QZ_ActionManager::moveToEnemy)),
                engine::RemoveSelf::create(), nullptr));
            return;
        }
    }
    moveToEnemy();
}

void QZ_ActionManager::moveToEnemy() {
    if (!m_pCard || !m_pScene) return;
    engine::Node* posNode = positionNode();
    // Home is saved once, on the first action, and kept. A later action may begin while the card
    // is still on its way back, and the position read then would be a point on the path.
    if (posNode && !m_hasHomePos) {
        m_homePos = posNode->getPosition();
        m_hasHomePos = true;
    }
    engine::Point target;
    // Without a walk the chain still goes through goReStart and not straight to goPlay, since a
    // special effect may have left the loop stopped.
    if (!posNode || !getMovePosBySelectType(target)) {
        goReStart();
        return;
    }
    m_waiting = true;
    m_pScene->stopPlaybackLoop();
    posNode->runAction(engine::Sequence::create(
        engine::MoveTo::create(m_pList->action->moveTime, target),
        engine::CallFunc::create(this, callfunc_selector(QZ_ActionManager::goReStart)), nullptr));
    // Stays set until walkBack queues the return. Meanwhile it also makes AttackactionOver place
    // death effects at the home position.
    m_moved = true;
    m_pScene->adjustCardsZOrder(m_pCard);
}

// The sign of a position gives the side and its size the place, counted from 1: -4 asks for index
// 3 of side -1. Zero means no target.
QZ_NodeShow* QZ_ActionManager::targetCard(int pos) const {
    if (pos == 0 || !m_pScene) return nullptr;
    return m_pScene->getActorByindexAndType(std::abs(pos) - 1, pos > 0 ? 1 : -1);
}

// selectType 1, 2: the first target; 3: the row's middle card (2 for targets 1..3, 5 above) on
// the target's side; 5: the nearer of the first two targets. The point is the target's position
// node, one card height towards the actor's side.
bool QZ_ActionManager::getMovePosBySelectType(engine::Point& out) {
    if (!m_pList || !m_pList->action || m_pList->action->moveTime <= 0 || m_pList->targetPos[0] == 0) return false;
    int t = m_pList->targetPos[0];
    int k = std::abs(t);
    int side = t > 0 ? 1 : -1;
    switch (m_pList->selectType) {
        case 1:
        case 2:
            break;
        case 3:
            // Targets 1, 2 and 3 give 2, and 4 or more give 5. The side is kept, so -4 walks to
            // -5.
            k = k <= 3 ? 2 : 5;
            break;
        case 5: {
            int second = m_pList->targetPos[1];
            // "Nearer" means the smaller number without its sign: targets 5 and 2 give 2. On a
            // tie, such as 2 and -2, the first target stays. The side has to change together with
            // k, or the walk would go to the wrong row.
            if (second != 0 && std::abs(second) < k) {
                k = std::abs(second);
                side = second > 0 ? 1 : -1;
            }
            break;
        }
        default:
            return false;
    }
    QZ_NodeShow* target = targetCard(side * k);
    engine::Node* targetNode = target ? target->getParent() : nullptr;
    engine::Node* actorNode = positionNode();
    if (!targetNode || !actorNode || !targetNode->getParent()) return false;
    engine::Point p = targetNode->getPosition();
    float height = target->getContentSize().height;
    p.y += side > 0 ? height : -height;
    // The two position nodes may have different parents, and MoveTo works in the space of the
    // moving node's own parent.
    out = convertBetween(targetNode->getParent(), p, actorNode->getParent());
    return true;
}

// The walk or the special effect is over: the loop runs again and the touch comes back, unless
// the fight has ended meanwhile (then both stay off); the action is played either way.
void QZ_ActionManager::goReStart() {
    // Only a loop stopped by this player is restarted; an action with neither special effect nor
    // walk leaves the scene alone. The flag is cleared even after the fight has ended, so
    // isWaiting() doesn't stay true.
    if (m_waiting) {
        m_waiting = false;
        if (m_pScene && !m_pScene->isFightEnded()) {
            m_pScene->setTouch(true);
            m_pScene->restartPlaybackLoop();
        }
    }
    goPlay();
}

void QZ_ActionManager::goPlay() {
    if (!m_pCard || !m_pScene || !m_pList || !m_pList->action) return;
    // The buff and debuff ids return here and never reach attack, so they play no template and the
    // record's addHp and addSp are not applied. The stand-up breaks out instead: the scene handles
    // the change of place first, then attack plays the template.
    switch (actionId()) {
        case kActionInvincible: addInvincibleBuff(); return;
        case kActionInvincibleEnd: removeInvincibleBuff(); return;
        case kActionDamageDec: addDamageDecBuff(); return;
        case kActionDamageDecEnd: removeDamageDecBuff(); return;
        case kActionPeriDebuffEnd: removePeriDebuff(); return;
        case kActionPeriDebuff1: addPeriDebuff1(); return;
        case kActionPeriDebuff1 + 1: addPeriDebuff2(); return;
        case kActionPeriDebuff1 + 2: addPeriDebuff3(); return;
        case kActionPeriDebuff4: addPeriDebuff4(); return;
        case kActionStandUp:
            m_pScene->onGerAssistantStandUp(m_pCard, m_pList->targetPos[0]);
            m_pScene->setAssisState(m_pCard->getFighter()->gerPos, 1);
            break;
        default:
            break;
    }
    attack();
}

// The attack: the template, the state templates, stun, damage, rage, death and the walk back.
// Assistant positions play only the stand-up.
void QZ_ActionManager::attack() {
    int pos = std::abs(m_pList->gerPos);
    // The sign is dropped before the test, so -3 passes as 3, while 0 and 7 pass only for the
    // stand-up.
    if ((pos < 1 || pos > 6) && actionId() != kActionStandUp) return;
    AttackactionOver(m_pList->action);
    bool stunned = false;
    uint8_t state = m_pList->state;
    if (state & kFightStatePlay7) playState(kActionState7);
    if (state & kFightStateStun) {
        playState(kActionReel);
        stunned = true;
    }
    if (state & kFightStatePlay8) playState(kActionState8);
    if (state & kFightStateDeath) {
        // The flag is lowered for a moment because AttackactionOver ignores every template on a
        // dead card, which would include the death template itself. Raising it again blocks the
        // templates that follow. m_deathEffect makes effect treat each layout of this template as
        // a death effect, whatever its name, and stays set until kActionAssistEntered clears it.
        m_isDead = false;
        m_deathEffect = true;
        playState(kActionDeath);
        m_isDead = true;
        removePeriDebuff();
    }
    // Has to follow the death step, so that a card stunned and killed by the same action gets no
    // stun effect.
    if (!m_isDead && stunned && actionId() != kActionReelEnd) addReelEffct();
    if (!m_settling) showDamage();
    if (actionId() == kActionReelEnd) delReelEffect();
    if (!m_settling) changeRage();
    if (m_isDead) die();
    walkBack();
}

// An id without a template is skipped, and the rest of attack goes on.
void QZ_ActionManager::playState(int templateId) {
    if (QZ_Action* t = QZ_ActionData::getInstance()->getActionByID(static_cast<uint8_t>(templateId))) AttackactionOver(t);
}

// The hit-point change and its number at a random point of the card's damage area (id 1 shows
// none).
void QZ_ActionManager::showDamage() {
    if (actionId() == kActionNoDamage || m_pList->addHp == 0) return;
    engine::Node* area = m_pCard->getDamageNode();
    engine::Point local = randomPointIn(area);
    // The hit points change before the number is made, so they are right even if no number can be
    // created.
    m_pCard->changeBoold(m_pList->addHp);
    QZ_NodeDamage* number = QZ_NodeDamage::create(m_pList->addHp, (m_pList->state & kFightStateCrit) != 0);
    if (!number) return;
    // The random point lies in the damage area's space, or in the card's when there is no area.
    // The number is a child of the scene, so it doesn't move with the card.
    number->setPosition(convertBetween(area ? area : m_pCard, local, m_pScene));
    if (m_pCard->getBoss()) number->setScale(kBossScale);
    m_pScene->addChild(number, kZDamage);
}

void QZ_ActionManager::changeRage() {
    if (m_pList->addSp == 0) return;
    m_pCard->changeSp(m_pList->addSp);
    // Read after changeSp, so the new value decides: 100 shows the effect and 99 removes it. A
    // dead card gets none, and addEffectOnParent keeps a repeated 100 from stacking a second one.
    if (m_pCard->getFighter()->gerSp > 99) {
        if (!m_isDead) addAngryEffct();
    } else {
        delAngryffect();
    }
}

// The stun and rage effects hang on the position node, so nothing done to the card itself would
// remove them. attack has already removed the debuff when it set the death state.
void QZ_ActionManager::die() {
    m_pCard->whenDead();
    delReelEffect();
    delAngryffect();
    removeInvincibleBuff();
    removeDamageDecBuff();
    m_pScene->setAssisState(m_pCard->getFighter()->gerPos, 2);
    m_pScene->onGerIsDead(m_pCard);
}

void QZ_ActionManager::walkBack() {
    engine::Node* posNode = positionNode();
    if (!m_moved || !posNode) return;
    // The delay lets the animation play out at the target. With an actionTime of 1.5 and a
    // moveTime of 0.3 the card is home after 1.8 seconds. The playback loop is not stopped for
    // this.
    posNode->runAction(engine::Sequence::create(engine::DelayTime::create(m_pList->action->actionTime),
                                                engine::MoveTo::create(m_pList->action->moveTime, m_homePos), nullptr));
    // Cleared when the return is queued and not when it ends, so hasMoved() is already false while
    // the card walks home.
    m_moved = false;
}

void QZ_ActionManager::AttackactionOver(QZ_Action* templete) {
    if (!templete || !m_pCard || !m_pScene) return;
    // This must come before the m_isDead test, or a position whose card died could never show its
    // new entrant. The old death effect is removed by tag because its own sequence never removes
    // it.
    if (templete->actionID == kActionAssistEntered) {
        m_isDead = false;
        m_deathEffect = false;
        if (engine::Node* field = m_pScene->getField())
            field->removeChildByTag(kTagDeathEffectBase + m_pCard->getFighter()->gerPos, true);
        m_pCard->setDetailShow(m_pCard->isDetailShow());
        m_pScene->setAssisState(m_pCard->getFighter()->gerPos, 1);
    }
    if (m_isDead) return;
    bool flipped = m_pCard->isSecondSide() && !templete->actionFlipName.empty();
    m_pCard->callAnimationByName(flipped ? templete->actionFlipName : templete->actionName);
    if (QZ_FightListener* l = QZ_FightListener::get()) l->onTemplatePlayed(m_pCard, templete->actionID);
    // Without a record there are no targets, so effect types 1 and 2 show nothing while the others
    // still play.
    const int8_t* targets = m_pList ? m_pList->targetPos : nullptr;
    for (const QZ_ActionEffect* e = templete->effects; e; e = e->next) {
        // The sound starts at once; effectStartTime is passed only to the layout.
        if (!e->sound.empty()) QZ_Audio::getInstance()->playEffect(e->sound.c_str(), false);
        bool flip = e->flipType != 0;
        switch (e->effectType) {
            case 0: {
                // The effect sits on the field and won't follow the card, so after a walk it is
                // placed at home, where walkBack will bring the card.
                engine::Point at = actorPointInField(m_moved && (m_deathEffect || isDeathEffectName(e->effectName)));
                effect(e->effectName, at, at, e->effectStartTime, e->effectTime, flip, 0);
                break;
            }
            case 1:
            case 2:
                // The list ends at the first zero or after six entries. A target without a card is
                // skipped and doesn't end the list. Type 1 starts at the actor and flies; type 2
                // starts and stays at the target.
                for (int i = 0; targets && i < kMaxShownTargets && targets[i] != 0; ++i) {
                    QZ_NodeShow* target = targetCard(targets[i]);
                    if (!target) continue;
                    engine::Point to = cardPointInField(target);
                    engine::Point from = e->effectType == 1 ? actorPointInField(false) : to;
                    effect(e->effectName, from, to, e->effectStartTime, e->effectTime, flip, e->effectType);
                }
                break;
            case 3:
            case 4: {
                // 3: the opposite side's centre, 4: the actor's own (centre 0 the first side, 1 the second).
                bool opposite = e->effectType == 3;
                // For type 3 an actor on the first side gives centre 1 and one on the second gives
                // 0. For type 4 the results are 0 and 1.
                int centre = (m_pCard->isSecondSide() == opposite) ? 0 : 1;
                engine::Point at = sideCentreInField(centre);
                effect(e->effectName, at, at, e->effectStartTime, e->effectTime, flip, e->effectType);
                break;
            }
            default:
                break;
        }
    }
}

// m_homePos was read in the space of the position node's parent, so both choices are converted
// from there. Without that parent the card's own origin serves instead.
engine::Point QZ_ActionManager::actorPointInField(bool atHome) const {
    engine::Node* posNode = positionNode();
    engine::Node* field = m_pScene ? m_pScene->getField() : nullptr;
    if (!posNode || !posNode->getParent()) return m_pCard ? convertBetween(m_pCard, engine::Point(), field) : engine::Point();
    engine::Point p = atHome && m_hasHomePos ? m_homePos : posNode->getPosition();
    return convertBetween(posNode->getParent(), p, field);
}

// Uses m_pScene unchecked; its caller AttackactionOver has already tested it.
engine::Point QZ_ActionManager::cardPointInField(const QZ_NodeShow* card) const {
    engine::Node* field = m_pScene->getField();
    engine::Node* posNode = card->getParent();
    if (!posNode) return convertBetween(card, engine::Point(), field);
    return positionIn(posNode, field);
}

engine::Point QZ_ActionManager::sideCentreInField(int type) const {
    return convertBetween(m_pScene, m_pScene->getCenterByType(type), m_pScene->getField());
}

void QZ_ActionManager::effect(const std::string& name, const engine::Point& from, const engine::Point& to,
                              float startDelay, float duration, bool flip, int type) {
    if (name.empty() || !m_pScene || !m_pCard) return;
    engine::Node* field = m_pScene->getField();
    engine::Node* node = field ? readFileNode("ccbfiles/" + name) : nullptr;
    if (!node) return;
    bool death = isDeathEffectName(name) || m_deathEffect;
    field->addChild(node, kZField);
    node->setPosition(from);
    // Hidden until the sequence's Show runs. Show comes before the delay in all three sequences,
    // so startDelay holds back the flight or lengthens the stay, not the appearance.
    node->setVisible(false);
    if (flip && m_pCard->isSecondSide()) node->setRotation(180.0f);
    if (m_pCard->getBoss()) node->setScale(kBossScale);
    if (type == 1 && !death) {
        // Turns the sprites to the line of flight. For a target straight above, atan2 gives 90
        // degrees and a sprite at 0 is set to -90. Only direct children that are sprites turn;
        // particle systems keep their rotation.
        float degrees = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
        engine::Array* children = node->getChildren();
        for (unsigned i = 0; i < children->count(); ++i) {
            auto* child = static_cast<engine::Node*>(children->objectAtIndex(i));
            if (dynamic_cast<engine::Sprite*>(child)) child->setRotation(child->getRotation() - degrees);
        }
        node->runAction(engine::Sequence::create(
            engine::Show::create(), engine::DelayTime::create(startDelay), engine::MoveTo::create(duration, to),
            engine::CallFuncN::create(this, callfuncN_selector(QZ_ActionManager::stopEmit)), nullptr));
    } else if (death) {
        // No RemoveSelf here: the death effect stays on the field until kActionAssistEntered
        // removes it by its tag, which is made from gerPos so that each position has its own.
        node->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(startDelay),
                                                 engine::MoveTo::create(duration, to), nullptr));
        // attack calls die() after the death template, so whenDead runs here and then again there.
        m_pCard->whenDead();
        delReelEffect();
        delAngryffect();
        node->setTag(kTagDeathEffectBase + m_pCard->getFighter()->gerPos);
        field->reorderChild(node, 0);
    } else {
        // The layout is shown for both delays together: 0.2 and 1.0 give 1.2 seconds.
        node->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(startDelay),
                                                 engine::DelayTime::create(duration), engine::RemoveSelf::create(),
                                                 nullptr));
    }
}

// Particle children stop emitting, the other children go, then the node itself.
void QZ_ActionManager::stopEmit(engine::Node* node) {
    if (!node) return;
    // Keeps the node alive to the end of the method, as removing it from its parent may drop the
    // last other reference.
    engine::RetainScope hold(node);
    engine::Array* children = node->getChildren();
    // Runs backwards because removing a child shifts the indices of those after it.
    for (int i = static_cast<int>(children->count()) - 1; i >= 0; --i) {
        auto* child = static_cast<engine::Node*>(children->objectAtIndex(static_cast<unsigned>(i)));
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) particles->stopSystem();
        else child->removeFromParentAndCleanup(true);
    }
    node->removeFromParentAndCleanup(true);
}

void QZ_ActionManager::removeNodeAndCleanUp(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// An effect layout on the card's position node, one of its kind at a time.
void QZ_ActionManager::addEffectOnParent(const char* file, int tag, int z) {
    engine::Node* parent = positionNode();
    // Tested before the file is read, so a repeated call costs nothing and keeps the effect
    // already shown.
    if (!parent || parent->getChildByTag(tag)) return;
    engine::Node* node = readFileNode(file);
    if (!node) return;
    if (m_pCard->getBoss()) node->setScale(kBossScale);
    parent->addChild(node, z, tag);
}

void QZ_ActionManager::removeTaggedFromParent(int tag) {
    if (engine::Node* parent = positionNode()) parent->removeChildByTag(tag, true);
}

void QZ_ActionManager::removeTaggedFromCard(int tag) {
    if (m_pCard) m_pCard->removeChildByTag(tag, true);
}

// A buff on the card: scale 1, fading in over 0.2 s; one of its kind at a time.
void QZ_ActionManager::addBuff(const char* file, int tag) { BuffEffect::addTo(m_pCard, file, tag); }

void QZ_ActionManager::addReelEffct() { addEffectOnParent("ccbfiles/efc_reel.ccbi", kTagReelEffect, kZEffectOnCard); }
void QZ_ActionManager::delReelEffect() { removeTaggedFromParent(kTagReelEffect); }
void QZ_ActionManager::addAngryEffct() { addEffectOnParent("ccbfiles/efc_angry.ccbi", kTagAngryEffect, kZEffectOnCard); }
void QZ_ActionManager::delAngryffect() { removeTaggedFromParent(kTagAngryEffect); }
// Buff files are named without the "ccbfiles/" folder that the position-node effects spell out,
// and they are removed from the card, not from its parent.
void QZ_ActionManager::addInvincibleBuff() { addBuff("efc_wudi.ccbi", kTagInvincibleBuff); }
void QZ_ActionManager::removeInvincibleBuff() { removeTaggedFromCard(kTagInvincibleBuff); }
void QZ_ActionManager::addDamageDecBuff() { addBuff("efc_yuanjunjianshang.ccbi", kTagDamageDecBuff); }
void QZ_ActionManager::removeDamageDecBuff() { removeTaggedFromCard(kTagDamageDecBuff); }
// The first three debuffs share one tag, so while one is shown another is not added;
// removePeriDebuff has to come between them.
void QZ_ActionManager::addPeriDebuff1() { addEffectOnParent("ccbfiles/efc_debuff_01.ccbi", kTagPeriDebuff, kZDebuff); }
void QZ_ActionManager::addPeriDebuff2() { addEffectOnParent("ccbfiles/efc_debuff_02.ccbi", kTagPeriDebuff, kZDebuff); }
void QZ_ActionManager::addPeriDebuff3() { addEffectOnParent("ccbfiles/efc_debuff_03.ccbi", kTagPeriDebuff, kZDebuff); }
void QZ_ActionManager::removePeriDebuff() { removeTaggedFromParent(kTagPeriDebuff); }

// The fourth debuff shows in the assistant slot's prohibit node.
void QZ_ActionManager::addPeriDebuff4() {
    // Unlike the other three, this one makes no check for a debuff already shown; the scene
    // receives the node together with the card's position.
    engine::Node* node = readFileNode("ccbfiles/efc_debuff_04.ccbi");
    if (!node || !m_pScene) return;
    node->setTag(kTagPeriDebuff);
    m_pScene->ProhibitEffect(node, m_pCard->getFighter()->gerPos);
}
