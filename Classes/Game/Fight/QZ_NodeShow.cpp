/*
 * Holds a fighter's state during a fight and keeps the picture of it in step. init copies the
 * fighter, reads the layout, makes the action player and then fills in picture and details from
 * the general's template. Later changes to hit points and rage go through changeBoold, changeSp
 * and whenDead, which update the copy first, then the bar, and then tell the fight listener if
 * there is one. Actions are passed on to the player, which holds a pointer back to the card.
 * Subclasses can swap the layout, the player and the picture through virtual steps of init.
 */
#include "Game/Fight/QZ_NodeShow.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_ActionManager.h"
#include "Game/Fight/QZ_FightListener.h"
#include "Game/General/QZ_GerManager.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {
// Set on the card itself, so its content size does not depend on what the layout says.
const engine::Size kCardSize(64, 96);
// Upper bound of rage. As it is 100, rage points serve directly as the bar's percentage.
constexpr int kRageFull = 100;
// Highest hit-point value at which changeSp still drops rage to 0; from 100 hit points on, rage is
// kept.
constexpr int kRageKeepsAboveHp = 99;

}  // namespace

// The layout's members, bound by name.
struct QZ_NodeShow::MemberTable {
    static constexpr fight::MemberSlot<QZ_NodeShow> kSlots[] = {
        {"m_pSpriteFace", &QZ_NodeShow::m_pSpriteFace}, {"blood", &QZ_NodeShow::m_pBlood},
        {"m_pCamp", &QZ_NodeShow::m_pCamp},             {"m_pCard", &QZ_NodeShow::m_pCard},
        {"m_pElite", &QZ_NodeShow::m_pElite},           {"damage", &QZ_NodeShow::m_pDamage},
        {"gername", &QZ_NodeShow::m_pGerName},          {"sp", &QZ_NodeShow::m_pSp},
        {"moreinfo", &QZ_NodeShow::m_pMoreInfo}};
};

QZ_NodeShow* QZ_NodeShow::createQZ_NodeShow(p_fighter* fighter, int side, QZ_SceneGame* scene) {
    QZ_NodeShow* card = new QZ_NodeShow();
    return engine::autoreleasedIfInit(card, card->init(fighter, side, scene));
}

// The player was built with a pointer to this card and can outlive the release if something else
// retains it, so it is detached first.
QZ_NodeShow::~QZ_NodeShow() {
    if (m_pActionManager) m_pActionManager->detach();
    engine::safeRelease(m_pActionManager);
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pBloodBar);
    engine::safeRelease(m_pSpBar);
    fight::releaseMembers(this, MemberTable::kSlots);
}

bool QZ_NodeShow::onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    return target == this && fight::bindMember(this, MemberTable::kSlots, name, node);
}

// Setting the current player again must return early, or the detach below would cut off the player
// that stays in use. The new one is retained before the old one goes.
void QZ_NodeShow::setActionManager(QZ_ActionManager* manager) {
    if (manager == m_pActionManager) return;
    engine::safeRetain(manager);
    if (m_pActionManager) m_pActionManager->detach();
    engine::safeRelease(m_pActionManager);
    m_pActionManager = manager;
}

void QZ_NodeShow::setAnimationManager(engine::LayoutAnimationManager* manager) {
    // Retaining before releasing lets the same manager be set again without its count reaching
    // zero in between.
    engine::safeRetain(manager);
    engine::safeRelease(m_pAnimationManager);
    m_pAnimationManager = manager;
}

void QZ_NodeShow::createActionPlayer() {
    // The new object starts with one reference and setActionManager adds the card's own; the
    // release below drops the first, leaving the card's.
    QZ_ActionManager* player = new QZ_ActionManager(this, m_pScene);
    setActionManager(player);
    player->release();
}

// Set-up: the fighter copy, the layout (64 x 96), the action player, then by the template the
// picture, camp icon, quality colour, elite frame and name; without a template only the bars.
bool QZ_NodeShow::init(p_fighter* fighter, int side, QZ_SceneGame* scene) {
    if (!fighter) return false;
    // Must come before the other steps, since the template lookup, the bars and the name all read
    // the copy and not the argument.
    onResetFiter(fighter);
    m_side = side;
    // Needed before createActionPlayer, which passes the scene on to the player.
    m_pScene = scene;
    engine::LayoutAnimationManager* manager = nullptr;
    engine::Node* root = fight::readLayout(layoutFile(), this, &manager);
    if (root) addChild(root, 0);
    // The setter takes a reference of its own, so the one received from readLayout is given up
    // right after.
    setAnimationManager(manager);
    engine::safeRelease(manager);
    setContentSize(kCardSize);
    fight::reportMissingMembers(this, MemberTable::kSlots, layoutFile());
    createActionPlayer();

    const GerTemplete* templete = QZ_GerManager::getInstance()->getGerTempleteByID(m_fighter.gerTypeID);
    if (!templete) {
        // The call with null is for its side effect: it builds and fills both bars, so a card
        // without a template can still show its state.
        setSpriteFrame(nullptr);
        return true;
    }
    setUpFace(templete);
    setUpDetails(templete);
    return true;
}

// An override must also end in setSpriteFrame, even with a null frame, because the bars are made
// there.
void QZ_NodeShow::setUpFace(const GerTemplete* templete) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(templete->getGerCard());
    setSpriteFrame(texture ? engine::SpriteFrame::createWithTexture(texture) : nullptr);
}

// Camp icon, quality colour, elite frame and name.
void QZ_NodeShow::setUpDetails(const GerTemplete* templete) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("pic_1.plist");
    // Kingdoms count from 1 but the icons from 0: kingdom 3 uses "ico_camp_2.png".
    std::string camp = engine::formatString("ico_camp_%d.png", templete->getGerKingdom() - 1);
    if (engine::SpriteFrame* frame = frames->findSpriteFrame(camp)) {
        if (m_pCamp) m_pCamp->setDisplayFrame(frame);
    } else {
        engine::log("%s", camp.c_str());
    }

    // Meaningful only when qualityColor returns true, hence the flag that guards both the card's
    // colour and the name's.
    engine::Color3B quality;
    bool coloured = fight::qualityColor(templete->getGerStar(), m_fighter.gerRank, quality);
    if (coloured && m_pCard) m_pCard->setColor(quality);

    int elite = eliteFrameFor(m_fighter.gerRank);
    if (m_pElite) {
        m_pElite->setVisible(elite != 0);
        if (elite != 0) {
            std::string name = engine::formatString("pic_card_elite_%d.png", elite);
            if (engine::SpriteFrame* frame = frames->findSpriteFrame(name)) m_pElite->setDisplayFrame(frame);
            else engine::log("%s", name.c_str());
        }
    }

    fight::setLabelText(m_pGerName, nameFor(m_fighter, templete));
    if (coloured && m_pGerName) m_pGerName->setColor(quality);
}

int QZ_NodeShow::eliteFrameFor(int rank) {
    if (rank < 2) return 0;
    if (rank <= 4) return 3;
    if (rank <= 9) return 2;
    return 1;
}

// A prefix by the tens of the rank ("60000006" from 30, "30000577" from 20, "30000578" from 10,
// each followed by a blank), the template's name, and " +" and the units when they are not 0; the
// bare name for a fighter whose id is its type id, or of rank 0.
std::string QZ_NodeShow::nameFor(const p_fighter& fighter, const GerTemplete* templete) {
    // Rank 23 gives the "30000577" text, a blank, the name and " +3"; rank 20 gives the same
    // without a suffix; rank 7 gives just the name and " +7". The tests for the prefix run from
    // the highest band down, so the first match is the right one.
    std::string name = templete ? templete->getGerName() : std::string();
    if (fighter.gerID == fighter.gerTypeID || fighter.gerRank == 0) return name;
    std::string prefix;
    if (fighter.gerRank >= 30) prefix = QZ_TextMgr::getText("60000006") + " ";
    else if (fighter.gerRank >= 20) prefix = QZ_TextMgr::getText("30000577") + " ";
    else if (fighter.gerRank >= 10) prefix = QZ_TextMgr::getText("30000578") + " ";
    std::string suffix = fighter.gerRank % 10 != 0 ? " +" + std::to_string(fighter.gerRank % 10) : std::string();
    return prefix + name + suffix;
}

void QZ_NodeShow::setSpriteFrame(engine::SpriteFrame* frame) {
    if (frame && m_pSpriteFace) m_pSpriteFace->setDisplayFrame(frame);
    // The former bar goes in along with its sprite and the result replaces it, so the method can
    // be called again. The refreshes must follow, as a new bar does not yet know the fighter's
    // values.
    m_pBloodBar = fight::replaceByBar(m_pBlood, m_pBloodBar);
    m_pSpBar = fight::replaceByBar(m_pSp, m_pSpBar);
    refreshBloodBar();
    refreshSpBar();
}

// Per cent of a maximum; a maximum of 0 or less shows an empty bar.
float QZ_NodeShow::percentOf(int64_t value, int64_t max) {
    if (max <= 0) return 0.0f;
    return static_cast<float>(value) * 100.0f / static_cast<float>(max);
}

void QZ_NodeShow::refreshBloodBar() {
    if (m_pBloodBar) m_pBloodBar->setPercentage(percentOf(m_fighter.gerHp, m_fighter.gerHpMax));
}

void QZ_NodeShow::refreshSpBar() {
    if (m_pSpBar) m_pSpBar->setPercentage(static_cast<float>(m_fighter.gerSp));
}

// Reports the change that took effect, not the one asked for: at 80 of 100 hit points a delta of
// 50 ends at 100 and the listener hears 20. Reaching 0 does not count as death here; that takes a
// call of whenDead.
void QZ_NodeShow::changeBoold(int64_t delta) {
    int64_t before = m_fighter.gerHp;
    m_fighter.gerHp += delta;
    if (m_fighter.gerHp > m_fighter.gerHpMax) m_fighter.gerHp = m_fighter.gerHpMax;
    if (m_fighter.gerHp < 0) m_fighter.gerHp = 0;
    // Back above 0, the card may report a death again, so a fighter that stood up can die a second
    // time.
    if (m_fighter.gerHp > 0) m_reportedDead = false;
    refreshBloodBar();
    QZ_FightListener* l = QZ_FightListener::get();
    if (l && m_fighter.gerHp != before) l->onHpChanged(this, m_fighter.gerHp - before);
}

// Moves the bar alone. The stored hit points stay as they were, and the next refresh puts the bar
// back to them.
void QZ_NodeShow::changeBooldPercentage(int percent) {
    if (m_pBloodBar) m_pBloodBar->setPercentage(static_cast<float>(percent));
}

void QZ_NodeShow::changeSp(int delta) {
    int before = m_fighter.gerSp;
    m_fighter.gerSp += delta;
    // The cap is tested first, so 95 + 10 gives 100 even at 50 hit points. Below the cap, 20 + 10
    // gives 30 at 100 hit points but 0 at 99.
    if (m_fighter.gerSp > kRageFull) m_fighter.gerSp = kRageFull;
    else if (m_fighter.gerHp <= kRageKeepsAboveHp) m_fighter.gerSp = 0;
    refreshSpBar();
    QZ_FightListener* l = QZ_FightListener::get();
    if (l && m_fighter.gerSp != before) l->onSpChanged(this, m_fighter.gerSp - before);
}

// Sets hit points to 0 directly and reports the loss, so a card with 35 left sends -35 and one
// already at 0 sends no change.
void QZ_NodeShow::whenDead() {
    if (m_pBloodBar) m_pBloodBar->setPercentage(0.0f);
    int64_t before = m_fighter.gerHp;
    m_fighter.gerHp = 0;
    fight::showNode(m_pMoreInfo, false);
    QZ_FightListener* l = QZ_FightListener::get();
    if (l && before != 0) l->onHpChanged(this, -before);
    if (m_reportedDead) return;
    // Set before the listener is called, so a whenDead from inside onDeath does not report the
    // same death twice.
    m_reportedDead = true;
    if (l) l->onDeath(this);
}

void QZ_NodeShow::setDetailShow(bool show) {
    // The wish is remembered even for a dead card, whose overlay is left untouched.
    m_detailShow = show;
    if (m_fighter.gerHp > 0) fight::showNode(m_pMoreInfo, show);
}

void QZ_NodeShow::setBoss(bool boss) {
    m_boss = boss;
    setScale(boss ? 1.2f : 1.0f);
}

void QZ_NodeShow::callAnimationByName(const std::string& name) {
    if (m_pAnimationManager && !name.empty()) m_pAnimationManager->runAnimationsForSequenceNamed(name);
}

// Takes over a new state without redrawing: the bars show it after their next refresh. The link to
// the next fighter is cut because the copy is not part of the list.
void QZ_NodeShow::onResetFiter(const p_fighter* fighter) {
    if (!fighter) return;
    m_fighter = *fighter;
    m_fighter.next = nullptr;
    m_reportedDead = false;
}

void QZ_NodeShow::removeAndClean() {
    // Leaving the parent may drop the last reference; the hold keeps the card alive until the
    // method is done.
    engine::RetainScope hold(this);
    removeFromParentAndCleanup(true);
}

void QZ_NodeShow::startAction(p_action* action) {
    if (m_pActionManager) m_pActionManager->playKillTheAnimation(action);
}

// The list has to be in place and the flag set before goPlay. The flag is cleared as soon as
// goPlay returns, so it covers what the player does within that call and not later callbacks.
void QZ_NodeShow::settleAction(p_action* action) {
    if (!m_pActionManager) return;
    m_pActionManager->setList(action);
    m_pActionManager->setSettling(true);
    m_pActionManager->goPlay();
    m_pActionManager->setSettling(false);
}

void QZ_NodeShow::showRageEffect() {
    if (m_pActionManager) m_pActionManager->addAngryEffct();
}
