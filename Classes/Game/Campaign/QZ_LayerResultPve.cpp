/*
 * Shows the result of a PvE fight: amounts and drops in every case, level-up panels and stars
 * after a win, and a tip after a loss. init binds the main layout, lets the show methods fill it
 * from the reward, and then leaves one of three views visible: the role panel, else the generals'
 * panel, else the final result. The two panels are loaded only when there is something to show, so
 * their presence is what later steps decide by. When the stars end, starOver makes the same choice
 * again. The role's and generals' data must already include the reward, because the old values are
 * set against the current ones.
 */
#include "Game/Campaign/QZ_LayerResultPve.h"

#include <memory>

#include "Common/QZ_Format.h"
#include "Common/QZ_SDKFactory.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LayoutAnimationManager.h"

using namespace CampaignIds;
using CampaignText::setText;
using CampaignText::show;

namespace {
constexpr int kShareFromLevel = 10;
// The stars' timelines: "star1" to "star3".
constexpr int kStarTimelines = 3;
}  // namespace

// Either pointer may be null: a missing fight counts as a loss, and each show method that needs
// the reward tests for it.
QZ_LayerResultPve* QZ_LayerResultPve::create(sc_fight* fight, p_reward* reward) {
    auto* screen = new QZ_LayerResultPve();
    return engine::autoreleasedIfInit(screen, screen->init(fight, reward));
}

QZ_LayerResultPve::~QZ_LayerResultPve() {
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pStarAnimationManager);
    // The arrays and the list below cover every member bound in onAssignCCBMemberVariable; a newly
    // bound member needs its release here too.
    for (auto* list : {m_pItem, m_pName}) for (int i = 0; i < kDrops; ++i) engine::safeRelease(list[i]);
    for (auto* list : {m_pGerRow, m_pGerName, m_pExpPre, m_pExpNow})
        for (int i = 0; i < kGerRows; ++i) engine::safeRelease(list[i]);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pTextExp, m_pTextGerExp, m_pTextCoin, m_pStar, m_pNodeFinalResult, m_pNodeTip, m_pLabelAdventure,
             m_pAdvenTureTip, m_pPreLevel, m_pNowLevel, m_pPreEngery, m_pNextEngery, m_pPreDistime, m_pNowDistime,
             m_pNodeLimit, m_pPreLimitGer, m_pLimitGer, m_pNodeTitle, m_pTitleNeed, m_pTitleDetail})
        engine::safeRelease(n);
}

bool QZ_LayerResultPve::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The last argument is the first number in the layout's names: item1 lands in m_pItem[0],
    // while the generals' rows further down start at 0, so m_pNode0 lands in m_pGerRow[0].
    QZ_BIND_MEMBER_ARRAY("item%d", engine::Node*, m_pItem, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::Node*, m_pName, 1);
    QZ_BIND_MEMBER("text_exp", engine::Node*, m_pTextExp);
    QZ_BIND_MEMBER("text_ger_exp", engine::Node*, m_pTextGerExp);
    QZ_BIND_MEMBER("text_coin", engine::Node*, m_pTextCoin);
    QZ_BIND_MEMBER("star", engine::Node*, m_pStar);
    QZ_BIND_MEMBER("m_pNodeFinalResult", engine::Node*, m_pNodeFinalResult);
    QZ_BIND_MEMBER("m_pNodeTip", engine::Node*, m_pNodeTip);
    QZ_BIND_MEMBER("m_pLabelAdventure", engine::Node*, m_pLabelAdventure);
    QZ_BIND_MEMBER("m_pAdvenTureTip", engine::Node*, m_pAdvenTureTip);
    // These rows and the role panel's labels belong to layouts that are read later, so they stay
    // null until their panel is loaded.
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pGerRow, 0);
    QZ_BIND_MEMBER_ARRAY("m_pGerName%d", engine::Node*, m_pGerName, 0);
    QZ_BIND_MEMBER_ARRAY("text_expPre%d", engine::Node*, m_pExpPre, 0);
    QZ_BIND_MEMBER_ARRAY("text_expNow%d", engine::Node*, m_pExpNow, 0);
    QZ_BIND_MEMBER("m_pPreLevel", engine::Node*, m_pPreLevel);
    QZ_BIND_MEMBER("m_pNowLevel", engine::Node*, m_pNowLevel);
    QZ_BIND_MEMBER("m_pPreEngery", engine::Node*, m_pPreEngery);
    QZ_BIND_MEMBER("m_pNextEngery", engine::Node*, m_pNextEngery);
    QZ_BIND_MEMBER("m_pPreDistime", engine::Node*, m_pPreDistime);
    QZ_BIND_MEMBER("m_pNowDistime", engine::Node*, m_pNowDistime);
    QZ_BIND_MEMBER("m_pNodeLimit", engine::Node*, m_pNodeLimit);
    QZ_BIND_MEMBER("m_pPreLimitGer", engine::Node*, m_pPreLimitGer);
    QZ_BIND_MEMBER("m_pLimitGer", engine::Node*, m_pLimitGer);
    QZ_BIND_MEMBER("m_pNodeTitle", engine::Node*, m_pNodeTitle);
    QZ_BIND_MEMBER("m_pTitleNeed", engine::Node*, m_pTitleNeed);
    QZ_BIND_MEMBER("m_pTitleDetail", engine::Node*, m_pTitleDetail);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultPve::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCallGerClick", QZ_LayerResultPve::onCallGerClick);
    QZ_BIND_MENU("onCallItemClick", QZ_LayerResultPve::onCallItemClick);
    QZ_BIND_MENU("onGerEntranceClick", QZ_LayerResultPve::onGerEntranceClick);
    QZ_BIND_MENU("onGerLevelUpClick", QZ_LayerResultPve::onGerLevelUpClick);
    QZ_BIND_MENU("onAdventureClick", QZ_LayerResultPve::onAdventureClick);
    QZ_BIND_MENU("onEquiEntranceClick", QZ_LayerResultPve::onEquiEntranceClick);
    QZ_BIND_MENU("onBackClick", QZ_LayerResultPve::onBackClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultPve::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClicked", QZ_LayerResultPve::onConfirmClicked);
    QZ_BIND_CONTROL("onConfirmClicked2", QZ_LayerResultPve::onConfirmClicked2);
    QZ_BIND_CONTROL("onShareClick", QZ_LayerResultPve::onShareClick);
    return nullptr;
}

// Finds a bound node by its layout name. Null means either a name outside this table or a member
// that no layout has supplied yet; of the arrays only the first drop is listed.
engine::Node* QZ_LayerResultPve::getMember(const std::string& name) const {
    const std::pair<const char*, engine::Node*> members[] = {
        {"text_exp", m_pTextExp}, {"text_ger_exp", m_pTextGerExp}, {"text_coin", m_pTextCoin},
        {"m_pPreLevel", m_pPreLevel}, {"m_pNowLevel", m_pNowLevel}, {"m_pNodeLimit", m_pNodeLimit},
        {"m_pPreLimitGer", m_pPreLimitGer}, {"m_pLimitGer", m_pLimitGer}, {"m_pNodeTitle", m_pNodeTitle},
        {"m_pTitleNeed", m_pTitleNeed}, {"m_pTitleDetail", m_pTitleDetail}, {"m_pAdvenTureTip", m_pAdvenTureTip},
        {"m_pLabelAdventure", m_pLabelAdventure}, {"name1", m_pName[0]}, {"item1", m_pItem[0]}};
    for (const auto& m : members)
        if (name == m.first) return m.second;
    return nullptr;
}

bool QZ_LayerResultPve::init(sc_fight* fight, p_reward* reward) {
    if (!QZ_LayerWindow::init()) return false;
    m_fight = fight;
    m_reward = reward;
    QZ_LayoutFile::readInto(this, kResultLayout, this, m_pAnimationManager);
    // Hidden for every result; only showLoss brings it back.
    show(m_pNodeTip, false);
    // Only a result of 1 is a win; every other value takes the loss path.
    bool won = fight && fight->fightResult == 1;
    if (won) {
        if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed("win");
        // Both panels are prepared before the stars, because showStars can call starOver at once
        // and that looks for a panel to show.
        showGerLevelUps();
        showRoleLevelUp();
        showStars();
    } else {
        showLoss();
    }
    showAmounts();
    showDrops();
    // This stands after the show methods because starOver may already have shown the final result
    // during showStars; the choice below starts from a hidden one.
    show(m_pNodeFinalResult, false);
    if (engine::Node* role = m_rolePanel.get()) {
        role->setVisible(true);
        // When both panels exist the role's comes first and the generals' panel waits hidden for
        // showGerPanelOrFinal.
        show(m_gerPanel.get(), false);
    } else if (engine::Node* gers = m_gerPanel.get()) {
        gers->setVisible(true);
    } else {
        show(m_pNodeFinalResult, true);
    }
    return true;
}

// Rows 0-5 in entry order for the entries that levelled up; a slot without a general takes no row.
void QZ_LayerResultPve::showGerLevelUps() {
    if (!m_reward) return;
    QZ_TeamData* team = QZ_TeamData::getInstance();
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    int row = 0;
    for (const p_ger_add_exp* e = m_reward->gerExpList; e && row < kGerRows; e = e->next) {
        if (e->levelUp != 1) continue;
        // Positions in the reward count from 1 and the team's from 0, so gerPos 1 reads position
        // 0; a gerPos of 0 or less gives no slot.
        TeamDataStruct* slot = e->gerPos >= 1 ? team->getTeamPos(e->gerPos - 1) : nullptr;
        GerData* ger = slot ? slot->getGer() : nullptr;
        if (!ger) continue;
        // Loaded at the first general that really gets a row, so a fight without such a level-up
        // leaves no panel and init passes on to the next view.
        if (!m_gerPanel.get()) {
            m_gerPanel = QZ_LayoutFile::readInto(this, kResultGerPanel, this);
            // The layout brings all rows; they are hidden once here and shown again one by one as
            // they are filled.
            for (int i = 0; i < kGerRows; ++i) show(m_pGerRow[i], false);
        }
        char name[128] = {};
        gers->getGerRealName(name, ger->getGerID());
        setText(m_pGerName[row], name);
        // A negative gain is taken as 0, since converting it to an unsigned type would give a huge
        // number.
        uint64_t gained = e->addExp > 0 ? static_cast<uint64_t>(e->addExp) : 0;
        // The general's experience already contains the gain, so the old value is found by
        // subtracting: 1500 now with 300 gained gives 1200, and the old level is worked out from
        // that. A gain as large as the total or larger gives 0 instead of wrapping round.
        uint64_t before = ger->getGerExp() > gained ? ger->getGerExp() - gained : 0;
        setText(m_pExpPre[row], std::to_string(gers->calLevelByExp(before)));
        setText(m_pExpNow[row], std::to_string(ger->getGerLevel()));
        show(m_pGerRow[row], true);
        // Moves on only after a row is filled, so the rows have no gaps: if the first and third
        // entries levelled up, they take rows 0 and 1.
        ++row;
    }
}

void QZ_LayerResultPve::showRoleLevelUp() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // A level of 9 before and 10 now shows the panel, while 10 and 10 does not. A preExp of -1
    // ends the method whatever the levels are.
    if (!m_reward || m_reward->preExp == -1 || m_reward->preLevel >= static_cast<int>(role->getLevel())) return;
    // The layout with sharing needs both a platform that can share and level 10: reaching level 9
    // gets the light panel even where sharing exists.
    bool share = QZ_SDKFactory::getInstance()->getSDKPlatform()->hasShare() &&
                 static_cast<int>(role->getLevel()) >= kShareFromLevel;
    m_rolePanelFile = share ? kResultRolePanelShare : kResultRolePanelLight;
    // Has to come before the texts below, since reading the file binds the labels they go into.
    m_rolePanel = QZ_LayoutFile::readInto(this, m_rolePanelFile, this);
    setText(m_pPreLevel, std::to_string(m_reward->preLevel));
    // The old values come from the reward and the new ones from the live role data, here and in
    // the two pairs that follow.
    setText(m_pNowLevel, std::to_string(role->getLevel()));
    setText(m_pPreEngery, std::to_string(m_reward->preEnergy));
    setText(m_pNextEngery, std::to_string(role->getEnergy()));
    setText(m_pPreDistime, std::to_string(m_reward->preDiscovery));
    setText(m_pNowDistime, std::to_string(role->getDiscoveryTimes()));
    QZ_TeamData* team = QZ_TeamData::getInstance();
    int before = team->getLimitGerByLevel(m_reward->preLevel);
    int now = team->getLimitGer();
    // The line about the number of generals appears only when the level changed it: from 5 to 6 it
    // shows both, from 5 to 5 it is hidden and its labels are left alone.
    show(m_pNodeLimit, before != now);
    if (before != now) {
        setText(m_pPreLimitGer, std::to_string(before));
        setText(m_pLimitGer, std::to_string(now));
    }
    QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(role->getTitle());
    // The title is shown only while its level requirement is not yet passed: a need of 20 appears
    // at level 20 and is gone at 21.
    bool titleShown = title && title->getLeveLNeed() >= static_cast<int>(role->getLevel());
    show(m_pNodeTitle, titleShown);
    if (titleShown) {
        setText(m_pTitleNeed, QZ_Format::fillKey("10000473", title->getLeveLNeed()));
        setText(m_pTitleDetail, QZ_Format::fillKey("10000474", title->getRankNeed()));
    }
}

// A score without its timeline (above 3) ends the animation at once.
void QZ_LayerResultPve::showStars() {
    int score = m_reward ? m_reward->starScore : 0;
    // A win without a score plays nothing and skips starOver; init then picks the view by itself.
    if (score < 1) return;
    std::string timeline = "star" + std::to_string(score);
    // The stars hang under their own node with an animation manager of their own, and the null
    // binder means none of their nodes are bound to this screen. A score of 4 does not load the
    // layout at all.
    engine::Node* stars = score <= kStarTimelines && m_pStar
                              ? QZ_LayoutFile::readInto(m_pStar, kResultStarLayout, nullptr, m_pStarAnimationManager)
                              : nullptr;
    // Any missing piece, be it the layout, its manager or the named timeline, goes straight to the
    // end step, because no completion callback would ever come.
    if (!stars || !m_pStarAnimationManager || !m_pStarAnimationManager->findSequence(timeline)) {
        starOver();
        return;
    }
    // The callback is set before the timeline starts, so its end cannot be missed.
    m_pStarAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerResultPve::starOver));
    m_pStarAnimationManager->runAnimationsForSequenceNamed(timeline);
}

void QZ_LayerResultPve::showLoss() {
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed("lose");
    // A negative previous best score leaves the tip hidden, as does a missing reward.
    if (!m_reward || m_reward->preBestScore < 0) return;
    show(m_pNodeTip, true);
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Below the adventure limit that mode is still locked, so its part of the tip is taken out
    // while the rest stays.
    if (role->getLevel() < role->getRoleAdventureLimit()) {
        show(m_pAdvenTureTip, false);
        show(m_pLabelAdventure, false);
    }
}

// Experience less the bonus and the bonus, signed and wide; a defeat shows no coins.
void QZ_LayerResultPve::showAmounts() {
    bool won = m_fight && m_fight->fightResult == 1;
    int64_t exp = m_reward ? m_reward->roleExp : 0;
    int64_t bonus = QZ_RoleData::getInstance()->getExExp();
    // roleExp includes the bonus, so it is taken off the first number: 120 with a bonus of 20
    // reads "+100(+20)".
    setText(m_pTextExp, QZ_Format::fill("+%d(+%d)", exp - bonus, bonus));
    // The first general's gain stands for the whole list; an empty list shows "+0".
    int64_t gerExp = m_reward && m_reward->gerExpList ? m_reward->gerExpList->addExp : 0;
    setText(m_pTextGerExp, QZ_Format::fill("+%d", gerExp));
    int64_t coins = won && m_reward ? m_reward->coin : 0;
    setText(m_pTextCoin, QZ_Format::fill("+%d", coins));
}

void QZ_LayerResultPve::showDrops() {
    if (!m_reward) return;
    ItemManager* items = ItemManager::getInstance();
    int i = 0;
    // Stops at the end of the list or when the slots are full, whichever comes first; further
    // rewards are not drawn.
    for (const p_reward_unit* u = m_reward->rewardList; u && i < kDrops; u = u->next, ++i) {
        engine::Node* icon = nullptr;
        // The count tells the two kinds apart: below 1 the typeID is a general's, with level and
        // rank, and from 1 up it is an item's with that many pieces.
        if (u->num < 1) {
            icon = QZ_NodeGer::create(u->typeID, static_cast<short>(u->level), static_cast<short>(u->rank));
            setText(m_pName[i], CampaignText::gerName(u->typeID, u->rank));
            CampaignText::colourByQuality(m_pName[i], CampaignText::gerQualityKey(u->typeID, u->rank));
        } else {
            QZ_NodeItem* item = QZ_NodeItem::create(u->typeID);
            if (item) item->setNum(u->num, false);
            icon = item;
            setText(m_pName[i], items->getItemNameByTid(u->typeID));
            CampaignText::colourByQuality(m_pName[i], CampaignText::itemQualityKey(u->typeID));
        }
        // Without an icon or a slot node nothing is added, but the name has been set and the next
        // reward still takes the next slot.
        if (icon && m_pItem[i]) m_pItem[i]->addChild(icon);
    }
}

// Runs when the star timeline completes, or directly from showStars when there is none to play.
void QZ_LayerResultPve::starOver() {
    // Cleared first so that this screen is not called again by a later timeline of the same
    // manager.
    if (m_pStarAnimationManager) m_pStarAnimationManager->clearAnimationCompletedCallback();
    if (engine::Node* role = m_rolePanel.get()) role->setVisible(true);
    else showGerPanelOrFinal();
}

// The step after the role panel: the generals' panel if one was made, otherwise the final result.
// It does not hide the view that was showing before.
void QZ_LayerResultPve::showGerPanelOrFinal() {
    if (engine::Node* gers = m_gerPanel.get()) gers->setVisible(true);
    else show(m_pNodeFinalResult, true);
}

void QZ_LayerResultPve::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // After the base's reset the view goes on from the generals' panel; the role panel is not
    // brought back here.
    showGerPanelOrFinal();
}
