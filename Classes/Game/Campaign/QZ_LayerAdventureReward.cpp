/*
 * Shows what an explore brought and, when its animation ends, picks the one popup that follows.
 * The creator fills in the texts, the hasNext flag and the role's earlier level, uses and energy
 * after create returns. animationOver reads these together with the manager's current encounters
 * and the auto switch, opens at most one next node and then closes this one. The earlier values
 * travel on to that node, so a level-up can still be noticed at the end of a longer chain.
 */
#include "Game/Campaign/QZ_LayerAdventureReward.h"

#include "Common/QZ_Format.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerAdventureCollectReward.h"
#include "Game/Campaign/QZ_LayerAdventureRewardAll.h"
#include "Game/Campaign/QZ_NodeAdventureDetail.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

using namespace ExplorerIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_adventure_2.ccbi";
constexpr const char* kTimeline = "Default Timeline";
constexpr const char* kAutoKey = "autoGoDiscovery";
constexpr int kTouchPriority = -128;

// A label the layout does not provide stays null, and its text is then skipped.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// Null is accepted because animationOver passes null when nothing follows.
void addToScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene && node) scene->addChild(node, QZ_LayerAdventureReward::kZOrder);
}
}  // namespace

QZ_LayerAdventureReward* QZ_LayerAdventureReward::create() {
    auto* popup = new QZ_LayerAdventureReward();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerAdventureReward::~QZ_LayerAdventureReward() {
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    engine::safeRelease(m_animation);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pRoleExp, m_pGerExp, m_pCoin, m_pCrit, m_pNodeFull,
                                                                m_pNodeCrit})
        engine::safeRelease(n);
}

bool QZ_LayerAdventureReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pRoleExp", engine::LabelTTF*, m_pRoleExp);
    QZ_BIND_MEMBER("m_pGerExp", engine::LabelTTF*, m_pGerExp);
    QZ_BIND_MEMBER("m_pCoin", engine::LabelTTF*, m_pCoin);
    QZ_BIND_MEMBER("m_pCrit", engine::LabelTTF*, m_pCrit);
    QZ_BIND_MEMBER("m_pNodeFull", engine::Node*, m_pNodeFull);
    QZ_BIND_MEMBER("m_pNodeCrit", engine::Node*, m_pNodeCrit);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAdventureReward::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAdventureReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerAdventureReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, kTouchPriority);
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    // The callback is set before the animation runs, so even a very short one reports its end.
    if (m_animation && m_animation->findSequence(kTimeline)) {
        m_animation->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerAdventureReward::animationOver));
        m_animation->runAnimationsForSequenceNamed(kTimeline);
    }
    return true;
}

// With exp 120 and extra 30 the label reads "120(+30)".
void QZ_LayerAdventureReward::setRoleExp(int exp, int extra) { setText(m_pRoleExp, engine::formatString("%d(+%d)", exp, extra)); }
void QZ_LayerAdventureReward::setGerExp(int exp) { setText(m_pGerExp, std::to_string(exp)); }
void QZ_LayerAdventureReward::setConin(int coins) { setText(m_pCoin, std::to_string(coins)); }

// Both 0 and 1 mean no multiplier to show, so the first one with a text is 2.
void QZ_LayerAdventureReward::setCrit(uint8_t n) {
    if (n > 1) setText(m_pCrit, QZ_Format::fillKey("10000386", static_cast<int>(n)));
    else if (m_pNodeCrit) m_pNodeCrit->setVisible(false);
}

void QZ_LayerAdventureReward::setHasNext(bool hasNext, bool single) {
    // Stored before the node check, since animationOver needs the flag even when the layout has no
    // hint node.
    m_hasNext = hasNext;
    if (!m_pNodeFull) return;
    int count = static_cast<int>(QZ_ExplorerManager::getInstance()->getExplorerArray()->count());
    int free = QZ_RoleData::getInstance()->getEnCounterFreeNum();
    // With 2 free places and a new encounter the limit is 9, so the hint shows from 10 encounters
    // on; with none new the limit is 8 and it shows from 9.
    m_pNodeFull->setVisible(single && count > free + (hasNext ? 7 : 6));
}

// The level must be the one from before the explore: animationOver compares it with the role's
// present level, so a later value would hide the rise.
void QZ_LayerAdventureReward::setIsUpdate(int level, int uses, int energy) {
    m_preLevel = level;
    m_preDis = uses;
    m_preEnergy = energy;
}

void QZ_LayerAdventureReward::animationOver() {
    // This method can also be called directly, so the callback is cleared first to keep the
    // animation from running the chain a second time.
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    QZ_ExplorerManager* explorer = QZ_ExplorerManager::getInstance();
    engine::Array* current = explorer->getExplorerArray();
    // Every detail panel of this chain needs the earlier values, in auto mode and after a single
    // explore alike.
    auto detailOf = [this](QZ_ExplorerData* record) {
        QZ_NodeAdventureDetail* panel = QZ_NodeAdventureDetail::create(record);
        if (panel) {
            panel->setPreLevel(m_preLevel);
            panel->setPreDis(m_preDis);
            panel->setPreEnergy(m_preEnergy);
        }
        return panel;
    };
    engine::Node* next = nullptr;
    if (engine::SettingsStore::getInstance()->getBoolForKey(kAutoKey, false)) {
        bool collect = false;
        // One collect encounter anywhere in the list is enough, and it goes before any encounter
        // waiting to be shown. The summary then handles all the collect encounters together.
        for (engine::Ref* o : *current) collect = collect || static_cast<QZ_ExplorerData*>(o)->getType() == kTypeCollect;
        if (collect) {
            next = QZ_LayerAdventureRewardAll::create(m_preLevel, m_preDis, m_preEnergy);
        } else if (QZ_ExplorerData* show = explorer->getNeeoToShowNode()) {
            // The flag is cleared as the panel opens, so this encounter no longer counts as
            // waiting to be shown.
            show->setNeedToShow(false);
            next = detailOf(show);
        }
    } else if (m_hasNext && current->count() > 0) {
        // The newest encounter is taken from the end of the list. The count check above keeps
        // lastObject from being asked of an empty list.
        auto* newest = static_cast<QZ_ExplorerData*>(current->lastObject());
        if (newest->getType() == kTypeCollect) {
            QZ_LayerAdventureCollectReward* collect = QZ_LayerAdventureCollectReward::create(newest);
            if (collect) {
                collect->setPreLevel(m_preLevel);
                collect->setPreDis(m_preDis);
                collect->setPreEnergy(m_preEnergy);
            }
            next = collect;
        } else {
            newest->setNeedToShow(false);
            next = detailOf(newest);
        }
    }
    // The level-up opens here only when no other step was found. Otherwise the next popup has
    // received the earlier level and can make the same comparison later.
    if (!next && m_preLevel < static_cast<int>(QZ_RoleData::getInstance()->getLevel())) {
        // Reaching the level-up ends auto exploring: the switch is turned off in the stored
        // settings.
        engine::SettingsStore::getInstance()->setBoolForKey(kAutoKey, false);
        next = QZ_LayerRoleLevelUp::create(m_preLevel, m_preDis, m_preEnergy);
    }
    addToScene(next);
    closeDeferred();
}
