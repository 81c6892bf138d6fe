/*
 * Turns one fight record action at a time into what is seen and changed on an arena card.
 * playKillTheAnimation stores the action and either goes straight on or stops the scene's clock
 * for a special effect; both ways lead through continuation into goPlay. goPlay updates result,
 * buffs, hit points, anger and death, and has AttackactionOver play the action's template and
 * those its state flags ask for, whose layouts effect puts on the scene's field. Actions are held
 * by pointer, so a record must outlive its special effect. The battle result and the layout cache
 * are shared between cards.
 */
#include "Game/Arena/QZ_ArenaActionManager.h"

#include <cstdlib>

#include "Common/QZ_Audio.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Fight/BuffEffect.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_Action.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/Fight/QZ_FightListener.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "Game/Fight/QZ_NodeDamage.h"
#include "Game/Fight/QZ_NodeShowArena.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

using namespace fight;

// Class-wide because the win or lose action is played by one card's player, while effectOver in
// the others must see the result too.
int QZ_ArenaActionManager::m_nBattleResult = 0;
std::map<std::string, std::string> QZ_ArenaActionManager::m_pLayoutCache;

namespace {
// The highest anger without the anger mark: goPlay removes the mark at 99 and leaves it at 100.
constexpr int kRageShown = 99;
// From this position on, on either side, goPlay stops before the animation unless the action is a
// stand-up.
constexpr int kLastActorPos = 7;
const char* const kLayoutExtension = ".ccbi";
const char* const kNormalAnimation = "normal";

// Cuts the extension only at the very end: "efc_death.ccbi" (14 characters) gives its first 9,
// "efc_death". The size test comes first because the subtraction is unsigned and would wrap for a
// shorter name. A folder in the name is kept.
std::string baseName(const std::string& file) {
    size_t n = std::char_traits<char>::length(kLayoutExtension);
    if (file.size() >= n && file.compare(file.size() - n, n, kLayoutExtension) == 0) return file.substr(0, file.size() - n);
    return file;
}
// Effects that stay as the mark of a fallen card. They never get effectOver; AttackactionOver
// removes them by tag when a fighter enters that position.
bool leavesDeathMark(const std::string& name) {
    return name == "efc_death" || name == "efc_red_ridingdie" || name == "efc_blue_ridingdie";
}
bool staysOnField(const std::string& name) { return name == "efc_red_ridingwin" || name == "efc_blue_ridingwin"; }
}  // namespace

QZ_ArenaActionManager* QZ_ArenaActionManager::create(QZ_NodeShowArena* card, QZ_SceneArena* scene) {
    auto* player = new QZ_ArenaActionManager();
    player->m_pCard = card;
    player->m_pScene = scene;
    m_nBattleResult = 0;
    return engine::autoreleased(player);
}

QZ_ArenaActionManager::~QZ_ArenaActionManager() {
    engine::log("QZ_ArenaActionManager::~QZ_ArenaActionManager");
    releaseDice();
    // Balances the retain of hideUnder for effects whose effectOver has not come.
    for (auto& hidden : m_hiddenCards) hidden.first->release();
    m_hiddenCards.clear();
}

void QZ_ArenaActionManager::releaseDice() {
    for (int i = 0; i < kDice; ++i) {
        engine::safeRelease(m_pDice[i]);
        engine::safeRelease(m_pDiceDes[i]);
    }
}

// Called while buildNode builds a layout, since the player passes itself as owner. Layout names
// count from 1, so "m_pDice1" fills index 0. A known name returns true even when its node has the
// wrong type, which is reported only; other names return false.
bool QZ_ArenaActionManager::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kDice; ++i) {
        if (memberName == engine::formatString("m_pDice%d", i + 1)) {
            if (!engine::assignMember(m_pDice[i], node)) reportMissingMember("dice layout", memberName.c_str());
            return true;
        }
        if (memberName == engine::formatString("m_pDiceDes%d", i + 1)) {
            if (!engine::assignMember(m_pDiceDes[i], node)) reportMissingMember("dice layout", memberName.c_str());
            return true;
        }
    }
    return false;
}

std::string QZ_ArenaActionManager::getBufDesByDiceNumber(int n) { return QZ_TextMgr::getText(std::to_string(70000162 + n)); }

// The result stays within 1 to 6 for any input, zero and negatives included, so showDice always
// asks for one of six pictures. Values 3, 7 and 12 give 1, 3 and 6.
int QZ_ArenaActionManager::convertToStandardDicnumber(int value) {
    if (value <= 4) return 1;
    if (value <= 10) return value - 4;
    return 6;
}

// Actions whose effects take the card's place: AttackactionOver shifts them, and placeEffects
// draws them one layer lower and hides the card beneath.
bool QZ_ArenaActionManager::isAvatarAction(int id) {
    return id == 226 || id == 227 || (id >= 233 && id <= 237) || id == kActionWin || id == kActionLose;
}

// The name is completed before the look-up, so "efc_reel" and "efc_reel.ccbi" share the single
// entry "ccbfiles/efc_reel.ccbi".
const std::string* QZ_ArenaActionManager::readFileNode(const char* path) {
    if (!path || !*path) return nullptr;
    std::string file = path;
    if (file.find('/') == std::string::npos) file = "ccbfiles/" + file;
    if (baseName(file) == file) file += kLayoutExtension;
    return cachedFile(m_pLayoutCache, file);
}

void QZ_ArenaActionManager::purgeLayoutCache() { m_pLayoutCache.clear(); }

engine::Node* QZ_ArenaActionManager::buildNode(const std::string& file) {
    const std::string* bytes = readFileNode(file.c_str());
    if (!bytes) return nullptr;
    engine::Node* node = engine::LayoutReader::create()->readNodeGraphFromData(*bytes, this);
    if (!node) engine::log("get node from (%s) failed!", file.c_str());
    return node;
}

int QZ_ArenaActionManager::currentId() const { return m_pList && m_pList->action ? m_pList->action->actionID : -1; }

engine::Node* QZ_ArenaActionManager::holder() const { return m_pCard ? m_pCard->getParent() : nullptr; }

// Positions are signed and count from 1: 3 asks for index 2 of type 1, -3 for index 2 of type -1,
// and 0 means no target. An actor of another class gives null.
QZ_NodeShowArena* QZ_ArenaActionManager::targetCard(int pos) const {
    if (pos == 0 || !m_pScene) return nullptr;
    return dynamic_cast<QZ_NodeShowArena*>(m_pScene->getActorByindexAndType(std::abs(pos) - 1, pos > 0 ? 1 : -1));
}

// The special effect holds the scene's clock and touch while it plays; the dice throw (228) shows
// its faces and texts on a layout that stays on the scene.
void QZ_ArenaActionManager::playKillTheAnimation(p_action* action) {
    m_pList = action;
    if (!m_pCard || !m_pScene || !action || !action->action) return;
    const QZ_ActionEffect* special = action->action->specialEffect;
    int id = action->action->actionID;
    // With a rate of 30, rolls 0 to 29 play the effect and 30 to 99 skip it. The random number is
    // drawn only when there is a special effect, so actions without one do not advance the
    // sequence.
    if (!special || QZ_FightRandom::next() % 100 >= special->ccbirate) {
        continuation();
        return;
    }
    // Must come before buildNode, which binds the new faces: releasing afterwards would drop
    // those. Win and lose clear the last throw's layout as well.
    if (id == kActionDice || id == kActionWin || id == kActionLose) {
        releaseDice();
        m_pScene->removeChildByTag(kTagDiceLayout, true);
    }
    engine::Node* node = buildNode(special->effectName);
    // Nothing has been paused yet, so a layout that cannot be built just lets the action play at
    // once.
    if (!node) {
        continuation();
        return;
    }
    engine::log("QZ_ArenaActionManager play speffect (%s)", special->effectName.c_str());
    m_paused = true;
    m_pHeld = action;
    m_pScene->stopPlaybackLoop();
    m_pScene->setTouch(false);
    m_pScene->addChild(node, kZSpecialEffect);
    // This sequence has no RemoveSelf: the layout stays and is found again by its tag. The buffs
    // are shown after continuation, once the action itself has been played.
    if (id == kActionDice) {
        node->setTag(kTagDiceLayout);
        showDice();
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(special->effectTime),
            engine::CallFunc::create(this, callfunc_selector(QZ_ArenaActionManager::continuation)),
            engine::CallFunc::create(this, callfunc_selector(QZ_ArenaActionManager::showDiceBuffs)), nullptr));
        return;
    }
    node->runAction(engine::Sequence::create(engine::DelayTime::create(special->effectTime),
                                             engine::CallFunc::create(this, callfunc_selector(QZ_ArenaActionManager::continuation)),
                                             engine::RemoveSelf::create(), nullptr));
}

// Dice 1 to 3 are value dice shown as standard faces; dice 4 is the buff die, shown as it is.
void QZ_ArenaActionManager::showDice() {
    const int8_t* d = m_pList->diceList;
    // The sum takes the raw values, not the faces: dice 4, 7 and 12 add up to 23 although they
    // show 1, 3 and 6.
    m_diceSum = d[0] + d[1] + d[2];
    // Buffs gather over several throws; goPlay takes one out again on action 238.
    m_diceBuffs[d[3]] = true;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("frm_24.plist");
    for (int i = 0; i < kDice; ++i) {
        bool buff = i == kDice - 1;
        // A buff die of 3 uses "S_13.png", while a value die of 7 is shown as face 3, "S_3.png".
        std::string name = buff ? engine::formatString("S_1%1d.png", d[i])
                                : engine::formatString("S_%1d.png", convertToStandardDicnumber(d[i]));
        engine::SpriteFrame* frame = frames->findSpriteFrame(name);
        if (!frame) engine::log("NULL dice image for %s", name.c_str());
        else if (m_pDice[i]) m_pDice[i]->setDisplayFrame(frame);
        if (!m_pDiceDes[i]) continue;
        m_pDiceDes[i]->setString(buff ? QZ_Format::fillKey("70000169", getBufDesByDiceNumber(d[i]))
                                      : QZ_Format::fillKey("70000170", d[i] * 10, static_cast<int>(d[i])));
    }
}

// Uses the sum and buffs kept by showDice and not m_pList, which may point to another action by
// now.
void QZ_ArenaActionManager::showDiceBuffs() {
    if (!m_pScene) return;
    m_pScene->showDiceBuff1(m_diceSum);
    m_pScene->showDiceBuff2(m_diceBuffs);
}

// The arena card never walks: the paused clock and touch come back (not once the fight has
// ended), then the action is played. A skip may have set other actions meanwhile, so the action
// held by the special effect is the one played.
void QZ_ArenaActionManager::continuation() {
    // Only the first position is remembered; placeEffects puts "efc_death" there, even if the
    // holder has moved since.
    if (engine::Node* h = holder(); h && !m_positionRemembered) {
        m_position = h->getPosition();
        m_positionRemembered = true;
    }
    // Skipped when no special effect was started here, so a plain action does not restart a clock
    // that another card's effect has stopped.
    if (m_paused) {
        m_paused = false;
        if (m_pHeld) m_pList = m_pHeld;
        m_pHeld = nullptr;
        if (m_pScene && !m_pScene->isFightEnded()) {
            m_pScene->setTouch(true);
            m_pScene->restartPlaybackLoop();
        }
    }
    goPlay();
}

void QZ_ArenaActionManager::goPlay() {
    if (!m_pCard || !m_pScene || !m_pList || !m_pList->action) return;
    int id = currentId();
    switch (id) {
        case kActionInvincible: addBuffMark("efc_wudi.ccbi", kTagInvincibleBuff); return;
        case kActionInvincibleEnd: removeCardChild(kTagInvincibleBuff); return;
        case kActionDamageDec: addBuffMark("efc_yuanjunjianshang.ccbi", kTagDamageDecBuff); return;
        case kActionDamageDecEnd: removeCardChild(kTagDamageDecBuff); return;
        // For this action state holds a buff number, not flags. The cast to int8_t matches the
        // signed dice values used as keys in showDice, so a byte of 255 erases key -1.
        case kActionRemoveBuff:
            if (m_pList->gerPos > 0) {
                int buff = static_cast<int8_t>(m_pList->state);
                engine::log("ACTION_REMOVE_ARENA_BUFF remove buff=%d", buff);
                m_diceBuffs.erase(buff);
            }
            return;
        case kActionStandUp: m_pScene->onGerAssistantStandUp(m_pCard, m_pList->targetPos[0]); break;
        // The result is set before the effects are placed, so a card hidden by the win or lose
        // effect stays hidden when that effect ends.
        case kActionWin: m_nBattleResult = 1; break;
        case kActionLose: m_nBattleResult = 2; break;
        default: break;
    }
    if (std::abs(m_pList->gerPos) >= kLastActorPos && id != kActionStandUp) return;
    // Actions 1 and 14 play the plain animation without writing it into the shared template.
    m_animationOverride = (id == kActionNoDamage || id == kActionStandUp) ? kNormalAnimation : nullptr;
    AttackactionOver(m_pList->action);
    // Cleared before the state templates below, which would otherwise play the plain animation
    // too.
    m_animationOverride = nullptr;
    QZ_ActionData* templates = QZ_ActionData::getInstance();
    uint8_t state = m_pList->state;
    bool stun = false;
    // The flags are independent and several may be set; each plays its template on top of the
    // action's own, in this order. A template that is not found is ignored by AttackactionOver.
    if (state & kFightStatePlay7) AttackactionOver(templates->getActionByID(kActionState7));
    if (state & kFightStateStun) {
        AttackactionOver(templates->getActionByID(kActionReel));
        stun = true;
    }
    if (state & kFightStatePlay8) AttackactionOver(templates->getActionByID(kActionState8));
    if (state & kFightStateDeath) {
        m_dying = true;
        m_dead = false;
        AttackactionOver(templates->getActionByID(kActionDeath));
        m_dead = true;
    }
    if (!m_dead && stun && id != kActionReelEnd) addReelMark();
    if (id != kActionNoDamage && m_pList->addHp != 0 && !m_settling) {
        m_pCard->changeBoold(m_pList->addHp);
        m_pScene->onChangeBoold();
        showDamage();
    }
    if (id == kActionReelEnd) removeHolderChildren(kTagReelEffect);
    if (m_pList->addSp != 0 && !m_settling) {
        m_pCard->changeSp(m_pList->addSp);
        if (m_pCard->getFighter()->gerSp <= kRageShown) removeHolderChildren(kTagAngryEffect);
    }
    // m_dead outlasts the action, so a later action that gets this far on a card still dead runs
    // this block again.
    if (m_dead) {
        m_pCard->whenDead();
        removeHolderChildren(kTagReelEffect);
        removeHolderChildren(kTagAngryEffect);
        removeCardChild(kTagInvincibleBuff);
        removeCardChild(kTagDamageDecBuff);
        m_pScene->onGerIsDead(m_pCard);
    }
}

void QZ_ArenaActionManager::AttackactionOver(QZ_Action* templete) {
    if (!templete || !m_pCard || !m_pScene || !m_pList) return;
    // Brings the card back into play: both death flags are cleared before the test below, and the
    // mark left at this position is taken off the field.
    if (templete->actionID == kActionAssistEntered) {
        m_dying = m_dead = false;
        if (engine::Node* field = m_pScene->getField())
            field->removeChildByTag(kTagDeathEffectBase + m_pCard->getFighter()->gerPos, true);
        m_pCard->setDetailShow(m_pCard->isDetailShow());
    }
    // A dead card plays no template until the branch above clears the flags. The death template
    // stops here as well; goPlay completes the death with whenDead and onGerIsDead.
    if (m_dying || m_dead || templete->actionID == kActionDeath) return;
    // The flipped animation needs both the negative side and a flip name; without the name that
    // side plays the normal one.
    bool flipped = m_pList->gerPos < 0 && !templete->actionFlipName.empty();
    const std::string& name = flipped ? templete->actionFlipName : templete->actionName;
    m_pCard->callAnimationByName(m_animationOverride ? std::string(m_animationOverride) : name);
    if (QZ_FightListener* l = QZ_FightListener::get()) l->onTemplatePlayed(m_pCard, templete->actionID);
    bool avatar = isAvatarAction(templete->actionID);
    engine::Point offset = avatar ? engine::Point(-80.0f, -200.0f) : engine::Point();
    for (const QZ_ActionEffect* e = templete->effects; e; e = e->next) {
        if (!e->sound.empty()) QZ_Audio::getInstance()->playEffect(e->sound.c_str(), false);
        placeEffects(e, offset, avatar);
    }
}

void QZ_ArenaActionManager::placeEffects(const QZ_ActionEffect* e, const engine::Point& offset, bool avatar) {
    int z = avatar ? kZAvatarEffect : kZEffect;
    switch (e->effectType) {
        case 0: {
            engine::Node* h = holder();
            if (!h || !h->getParent()) return;
            // The remembered position counts only for "efc_death"; other effects follow the
            // holder's present place. With the avatar offset, a holder at (300, 500) gives (220,
            // 300) before conversion to the field.
            engine::Point p = baseName(e->effectName) == "efc_death" && m_positionRemembered ? m_position : h->getPosition();
            engine::Point at = convertBetween(h->getParent(), p + offset, m_pScene->getField());
            engine::Node* node = effect(e, at, z);
            // The card is hidden only if the effect exists, because effectOver of that node is
            // what shows it again.
            if (avatar && node) hideUnder(node, m_pCard);
            return;
        }
        case 1:
        case 2:
            // The list ends at the first 0 or after six entries: 3, -2, 0, 5 reaches only 3 and
            // -2. A target without a card on the scene is skipped and the rest still get their
            // effect.
            for (int i = 0; i < kMaxTargets && m_pList->targetPos[i] != 0; ++i) {
                QZ_NodeShowArena* target = targetCard(m_pList->targetPos[i]);
                engine::Node* h = target ? target->getParent() : nullptr;
                if (!h || !h->getParent()) continue;
                engine::Point at = convertBetween(h->getParent(), h->getPosition() + offset, m_pScene->getField());
                engine::Node* node = effect(e, at, z);
                if (avatar && node) hideUnder(node, target);
            }
            return;
        case 3:
        case 4: {
            // Types 3 and 4 mirror each other: for position 2, type 3 takes centre 1 and type 4
            // centre 0; for position -2 it is the other way round.
            bool forFirst = e->effectType == 3 ? m_pList->gerPos > 0 : m_pList->gerPos < 0;
            engine::Point at = convertBetween(m_pScene, m_pScene->getCenterByType(forFirst ? 1 : 0), m_pScene->getField());
            effect(e, at, kZEffect);
            return;
        }
        default:
            return;
    }
}

void QZ_ArenaActionManager::hideUnder(engine::Node* node, QZ_NodeShowArena* card) {
    if (!card) return;
    engine::log("HideNode cardPos=%d pEffect=%p", card->getCardPos(), static_cast<void*>(node));
    card->setVisible(false);
    // Retained once per node, even if it is hidden under twice, to match the single release. The
    // reference also keeps the map's key from becoming a dangling pointer.
    if (m_hiddenCards.emplace(node, card).second) node->retain();
}

engine::Node* QZ_ArenaActionManager::effect(const QZ_ActionEffect* e, const engine::Point& at, int z) {
    if (e->effectName.empty()) return nullptr;
    if (!readFileNode(e->effectName.c_str())) return nullptr;
    engine::Node* node = buildNode(e->effectName);
    if (!node) {
        engine::log("QZ_ArenaActionManager::effect fail create node filename=%s", e->effectName.c_str());
        return nullptr;
    }
    engine::log("QZ_ArenaActionManager::effect filename=%s, type=%d, starttime=%f, time=%f", e->effectName.c_str(),
                e->effectType, static_cast<double>(e->effectStartTime), static_cast<double>(e->effectTime));
    engine::Node* field = m_pScene->getField();
    field->addChild(node, z);
    node->setPosition(at);
    // Invisible until the sequence's first step shows it. It is then seen through both delays: a
    // start time of 0.5 and a time of 1.0 bring effectOver after 1.5 seconds.
    node->setVisible(false);
    if (e->flipType != 0 && m_pList->gerPos < 0) node->setRotation(180.0f);
    std::string name = baseName(e->effectName);
    auto* wait = engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(e->effectStartTime),
                                          engine::DelayTime::create(e->effectTime), nullptr);
    if (leavesDeathMark(name)) {
        node->runAction(wait);
        m_pCard->whenDead();
        removeHolderChildren(kTagReelEffect);
        removeHolderChildren(kTagAngryEffect);
        // The signed position keeps the sides apart: positions 2 and -2 get base + 2 and base - 2.
        // AttackactionOver computes the same tag to remove the mark.
        node->setTag(kTagDeathEffectBase + m_pCard->getFighter()->gerPos);
        field->reorderChild(node, 0);
    } else if (staysOnField(name)) {
        node->runAction(wait);
        field->reorderChild(node, 0);
    } else {
        node->runAction(engine::Sequence::create(wait, engine::CallFuncN::create(this, callfuncN_selector(QZ_ArenaActionManager::effectOver)),
                                                 nullptr));
    }
    if (m_pCard->getBoss()) node->setScale(kBossScale);
    return node;
}

// An effect's end shows the card it hid again, unless the fight is decided.
void QZ_ArenaActionManager::effectOver(engine::Node* node) {
    if (!node) return;
    // Keeps the node alive to the end of the method, as the release and the removal below may drop
    // its last other references.
    engine::RetainScope hold(node);
    auto it = m_hiddenCards.find(node);
    if (it != m_hiddenCards.end()) {
        if (m_nBattleResult == 0) {
            engine::log("restoreHideAvatar pEffect=%p, pos=%d", static_cast<void*>(node), it->second->getCardPos());
            it->second->setVisible(true);
        }
        m_hiddenCards.erase(it);
        node->release();
    }
    node->removeFromParentAndCleanup(true);
}

void QZ_ArenaActionManager::addBuffMark(const char* file, int tag) { BuffEffect::addTo(m_pCard, file, tag); }

void QZ_ArenaActionManager::removeCardChild(int tag) {
    if (m_pCard) m_pCard->removeChildByTag(tag, true);
}

void QZ_ArenaActionManager::addReelMark() {
    engine::Node* h = holder();
    // The tag test keeps repeated stuns from stacking marks. The mark hangs on the holder and not
    // on the card, so it is removed with removeHolderChildren.
    if (!h || h->getChildByTag(kTagReelEffect)) return;
    engine::Node* node = buildNode("efc_reel");
    if (!node) return;
    if (m_pCard->getBoss()) node->setScale(kBossScale);
    h->addChild(node, kZEffectOnCard, kTagReelEffect);
}

// Loops because getChildByTag gives one child at a time and several may carry the tag.
void QZ_ArenaActionManager::removeHolderChildren(int tag) {
    engine::Node* h = holder();
    if (!h) return;
    while (engine::Node* child = h->getChildByTag(tag)) h->removeChild(child, true);
}

// A number at a random point of the card's damage area, kept 10 points inside the scene's width.
void QZ_ArenaActionManager::showDamage() {
    engine::Node* area = m_pCard->getDamageNode();
    engine::Point local = randomPointIn(area);
    QZ_NodeDamage* number = QZ_NodeDamage::create(m_pList->addHp, (m_pList->state & kFightStateCrit) != 0);
    if (!number) return;
    // Without a damage area the random point is taken as lying in the card itself.
    engine::Point at = (area ? area : static_cast<engine::Node*>(m_pCard))->convertToWorldSpace(local);
    float half = number->getDisplayWidth() / 2;
    float width = m_pScene->getContentSize().width;
    // With a width of 640 and a half width of 30, x = 630 would reach 660 and becomes 600, while x
    // = 20 becomes 40. A number that crosses neither edge is not moved.
    if (at.x + half > width) at.x = width - half - 10.0f;
    else if (at.x - half < 0.0f) at.x = half + 10.0f;
    number->setPosition(at);
    m_pScene->addChild(number, kZDamage);
    if (m_pCard->getBoss()) number->setScale(kBossScale);
}
