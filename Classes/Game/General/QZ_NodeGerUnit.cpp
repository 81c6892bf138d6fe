/*
 * Drives one general's row, from loading its layout to handling its buttons. A row is created and
 * filled from a general, then setUnitType shows the button group that fits the list, and reSetData
 * lets a list reuse the row for another general. Filling hides the button groups again, so
 * setUnitType has to follow each fill. Button handlers look up the screen that holds the row
 * through its ancestors and do nothing when it isn't there, so the row keeps no pointer to its
 * list.
 */
#include "Game/General/QZ_NodeGerUnit.h"

#include <string>

#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_LayerUnrivaledPrepare.h"
#include "Game/Arena/QZ_NodeWantedGerList.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GeneralViewIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/General/QZ_LayerGerLetters.h"
#include "Game/General/QZ_LayerGerSell.h"
#include "Game/General/QZ_LayerGerUpdate.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/General/QZ_NodeUpdateGerList.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/actions/CallFunc.h"

using namespace general_view;

QZ_NodeGerUnit* QZ_NodeGerUnit::create(unsigned long long uid, bool inTeam) {
    auto* row = new QZ_NodeGerUnit();
    return engine::autoreleasedIfInit(row, row->init(uid, inTeam));
}

QZ_NodeGerUnit* QZ_NodeGerUnit::create(GerData* ger, bool inTeam) {
    auto* row = new QZ_NodeGerUnit();
    return engine::autoreleasedIfInit(row, row->init(ger, inTeam));
}

QZ_NodeGerUnit::~QZ_NodeGerUnit() {
    // The general, the layout's animation manager and the bound nodes are held by reference and
    // released here. m_icon isn't in the list, since it is kept alive as a child node.
    engine::safeRelease(m_ger);
    engine::safeRelease(m_animation);
    engine::safeRelease(m_spriteBack);
    engine::safeRelease(m_levelName);
    engine::safeRelease(m_nodeIcon);
    engine::safeRelease(m_textAttack);
    engine::safeRelease(m_textHp);
    engine::safeRelease(m_spriteCountry);
    engine::safeRelease(m_spriteInBattle);
    engine::safeRelease(m_spriteInMission);
    engine::safeRelease(m_soldSelect);
    engine::safeRelease(m_soldSelect2);
    engine::safeRelease(m_size);
    engine::safeRelease(m_pNodeNomal);
    engine::safeRelease(m_pNodeSale);
    engine::safeRelease(m_pNodeChange);
    engine::safeRelease(m_pNodeChoose);
    engine::safeRelease(m_pNodeChooseNone);
    engine::safeRelease(m_pNoticeEnhance);
    engine::safeRelease(m_pNoticeUpgrade);
    engine::safeRelease(m_pLabelSel);
    QZ_RELEASE_MEMBER_ARRAY(m_stars);
}

bool QZ_NodeGerUnit::readLayout() {
    if (!QZ_LayerWindow::init()) return false;
    // Binds the members and also fills m_animation, which setGerNotice needs to play the notice
    // timeline.
    QZ_LayoutFile::readInto(this, kRowLayout, this, m_animation);
    if (m_stars[0]) {
        // Kept now, before fill passes the stars to GerDisplay::showStars, so that reSetData can
        // put the layout's colour back on a reused row. The first star's colour stands for all of
        // them.
        m_starColor = m_stars[0]->getColor();
        m_starColorKept = true;
    }
    return true;
}

// A uid that is not the probe's must be an owned general.
bool QZ_NodeGerUnit::init(unsigned long long uid, bool inTeam) {
    m_uid = uid;
    m_inTeam = inTeam;
    // A probe row has its layout but no general: m_ger stays null and fill isn't run. That is
    // enough for getCellSize, but fill must not be called on it, as it reads m_ger without a
    // check.
    if (uid == kProbeUid) return readLayout();
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(uid);
    if (!ger) return false;
    // The layout is read inside this call, so it must not be read here first, or the nodes would
    // be loaded twice.
    return init(ger, inTeam);
}

bool QZ_NodeGerUnit::init(GerData* ger, bool inTeam) {
    if (!ger || !readLayout()) return false;
    // Retained so that the general outlives its removal from the manager for as long as the row
    // shows it.
    engine::assignRetained(m_ger, ger);
    m_uid = ger->getGerID();
    m_inTeam = inTeam;
    fill(true);
    return true;
}

void QZ_NodeGerUnit::reSetData(GerData* ger, bool inTeam) {
    // Null leaves the row showing its former general.
    if (!ger) return;
    engine::assignRetained(m_ger, ger);
    m_uid = ger->getGerID();
    m_inTeam = inTeam;
    // Brings the stars back to the layout's look before fill, so the next general's star display
    // doesn't start from the former one's hidden or recoloured stars.
    for (engine::Node* star : m_stars) {
        if (!star) continue;
        star->setVisible(true);
        if (m_starColorKept) star->setColor(m_starColor);
    }
    // Keeps the existing icon and doesn't touch the notice marks. The caller has to set the notice
    // and the unit type for the new general.
    fill(false);
}

void QZ_NodeGerUnit::fill(bool fresh) {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerTemplete* t = gers->getGerTempleteByID(m_ger->getGerTypeID());
    // setUnitType can only clear this flag, so it is raised here; otherwise a reused row would
    // keep the former type's blocked head.
    m_headClick = true;
    // A reused row normally updates its icon in place, and makes one only if none exists yet.
    if (fresh || !m_icon) {
        m_icon = QZ_NodeGer::create(m_uid);
        if (m_icon && m_nodeIcon) {
            // The icon becomes a sibling of its placeholder, with the same position and z-order,
            // rather than its child, so the placeholder's own visibility doesn't affect it.
            m_icon->setPosition(m_nodeIcon->getPosition());
            if (engine::Node* place = m_nodeIcon->getParent()) place->addChild(m_icon, m_nodeIcon->getZOrder());
        } else if (m_icon) {
            // Without a placeholder in the layout the icon goes straight onto the row.
            addChild(m_icon);
        }
    } else {
        m_icon->onRestData(m_ger->getGerTypeID(), static_cast<short>(m_ger->getGerLevel()),
                           static_cast<short>(m_ger->getGerQuallity()));
    }
    if (m_spriteInBattle) m_spriteInBattle->setVisible(m_inTeam);
    if (m_levelName) {
        // One byte beyond the name limit leaves room for the closing zero.
        char name[QZ_GerManager::kNameBytes + 1] = {};
        m_levelName->setString(gers->getGerRealName(name, m_uid));
    }
    if (m_textAttack) m_textAttack->setString(std::to_string(m_ger->getGerAttack()));
    if (m_textHp) m_textHp->setString(std::to_string(static_cast<unsigned long long>(m_ger->getGerHpMax())));
    // A general type without a template shows no stars.
    int star = t ? t->getGerStar() : 0;
    GerDisplay::showStars(m_stars, star, m_ger->getGerQuallity(), true);
    if (t) GerDisplay::showCamp(m_spriteCountry, t->getGerKingdom());
    // setUnitType only shows groups, apart from its mission case, so a reused row would keep the
    // former type's buttons and selection marks without this.
    engine::Node* hidden[] = {m_soldSelect, m_pNodeSale, m_pNodeChange, m_pNodeNomal,
                              m_pNodeChoose, m_pNodeChooseNone, m_soldSelect2, m_spriteInMission};
    for (engine::Node* n : hidden)
        if (n) n->setVisible(false);
    if (m_icon) m_icon->setMenuTouch(false);
    // Only a new row starts with the marks off; a reused row waits for the caller's setGerNotice.
    if (fresh) setGerNotice(0);
}

// Expects a row that has just been filled. It adds the type's group to what is visible, so calling
// it twice with different types would leave both groups shown.
void QZ_NodeGerUnit::setUnitType(int type) {
    m_unitType = type;
    // In these four pickers a tap on the head must not open the detail popup; onGerClick checks
    // the flag.
    if (type == kListLevelUp || type == kListRankUp || type == kListRankUpCost || type == kListLetter) m_headClick = false;
    auto show = [](engine::Node* n) {
        if (n) n->setVisible(true);
    };
    switch (type) {
        case kListMain: show(m_pNodeNomal); break;
        case kListLineup:
        case kListEquip:
            // A general already in the team gets no change button, so it can't be sent to stand up
            // again from this row.
            if (!m_inTeam) show(m_pNodeChange);
            break;
        case kListLevelUp:
        case kListRankUp:
        case kListRankUpCost:
        case kListLetter:
        case kListEvolution:
        case kListWanted:
        case kListUnrivaled: show(m_pNodeChooseNone); break;
        case kListFeed: show(m_pNodeChoose); break;
        case kListSell:
            show(m_pNodeSale);
            // Red marks a general that the star manager lists, yellow any other.
            if (m_pLabelSel)
                m_pLabelSel->setColor(QZ_StarGerManager::getInstance()->isGerStar(m_uid) ? engine::Color3B(255, 0, 0)
                                                                                        : engine::Color3B(255, 255, 0));
            break;
        default: break;
    }
    // Comes after the switch because it overrides it: in a sell list the sale group has just been
    // shown, and a general on a mission loses it again and shows the mission mark instead. The
    // probe uid is excluded first, as it belongs to no general.
    if (m_uid != kProbeUid && QZ_DataWanted::getInstance()->checkGerIsWorking(m_uid)) {
        engine::Node* actions[] = {m_pNodeNomal, m_pNodeSale, m_pNodeChange, m_pNodeChoose,
                                   m_pNodeChooseNone, m_soldSelect, m_soldSelect2};
        for (engine::Node* n : actions)
            if (n) n->setVisible(false);
        if (m_spriteInMission) m_spriteInMission->setVisible(true);
        if (m_icon) m_icon->setMenuTouch(false);
    }
}

// Values 1 and 2 add up, so 3 shows both marks. 4 shows the upgrade mark alone, and any other
// value hides both.
void QZ_NodeGerUnit::setGerNotice(int value) {
    if (m_pNoticeEnhance) m_pNoticeEnhance->setVisible(value == 1 || value == 3);
    if (m_pNoticeUpgrade) m_pNoticeUpgrade->setVisible(value == 2 || value == 3 || value == 4);
    // With no mark to show, the timeline isn't started.
    if (value < 1 || value > 4 || !m_animation) return;
    m_animation->runAnimationsForSequenceNamed(kDefaultTimeline);
    // A layout without that timeline keeps its former auto-play setting.
    if (const engine::LayoutSequence* s = m_animation->findSequence(kDefaultTimeline))
        m_animation->setAutoPlaySequenceId(s->id);
}

// Flips the selection mark and returns its new state. Sell lists use one mark and all other types
// the second, so the unit type must be set before the first call. False means either deselected or
// no mark in the layout.
bool QZ_NodeGerUnit::changeSel() {
    engine::Node* mark = m_unitType == kListSell ? m_soldSelect : m_soldSelect2;
    if (!mark) return false;
    mark->setVisible(!mark->isVisible());
    return mark->isVisible();
}

// Reads the team state back from the mark that fill set; a layout without the mark counts as
// clickable.
bool QZ_NodeGerUnit::isCanClick() const { return !m_spriteInBattle || !m_spriteInBattle->isVisible(); }

engine::Size QZ_NodeGerUnit::getCellSize() const { return m_size ? m_size->getContentSize() : engine::Size(); }

// ---------------------------------------------------------------- buttons

void QZ_NodeGerUnit::onGerClick(engine::Ref*) {
    if (!m_headClick) return;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    // Added to the running scene instead of the list, so the popup isn't tied to the list's node
    // tree.
    if (QZ_LayerGerDetail* detail = QZ_LayerGerDetail::createWithGerID(static_cast<long long>(m_uid), 0))
        running->addChild(detail, kDetailZOrder);
}

void QZ_NodeGerUnit::onChangeClick(engine::Ref*) {
    QZ_NodeGerList* list = engine::findAncestor<QZ_NodeGerList>(this);
    if (!list) return;
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // The tutorial step is completed before the request goes out, and only once a list has been
    // found to send it.
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    // The list isn't closed here: it stays open until the server's reply reports success.
    list->cs_ger_standup(m_uid);
}

void QZ_NodeGerUnit::onEnhanceClick(engine::Ref*) {
    // The list is looked up first, so no screen is created when there is nothing to push it onto.
    if (QZ_NodeGerList* list = engine::findAncestor<QZ_NodeGerList>(this))
        if (QZ_LayerGerEnhance* screen = QZ_LayerGerEnhance::create(1, m_uid)) list->pushLayer(screen, true);
}

void QZ_NodeGerUnit::onUpdateClick(engine::Ref*) {
    if (QZ_NodeGerList* list = engine::findAncestor<QZ_NodeGerList>(this))
        if (QZ_LayerGerUpdate* screen = QZ_LayerGerUpdate::create(m_uid)) list->pushLayer(screen, true);
}

void QZ_NodeGerUnit::onSoldClick(engine::Ref*) {
    QZ_LayerGerSell* sell = engine::findAncestor<QZ_LayerGerSell>(this);
    if (!sell) return;
    // The visible mark is the record of the choice: shown means the general is already in the
    // sale, so this tap takes it out. The mark is flipped afterwards to match, and flipping it
    // earlier would reverse the test.
    if (m_soldSelect && m_soldSelect->isVisible())
        sell->removeFromSell(m_uid);
    else
        sell->addToSell(m_uid);
    changeSel();
}

// The feeding choice: at most eight generals in the level-up screen's chosen list.
void QZ_NodeGerUnit::onChooseClick(engine::Ref*) {
    QZ_NodeUpdateGerList* feed = engine::findAncestor<QZ_NodeUpdateGerList>(this);
    if (!feed || !m_ger) return;
    // This is the feeding screen's own array, changed in place, so the screen sees the choice
    // without a further call.
    engine::Array* chosen = feed->getSoldList();
    if (!chosen) return;
    // Deselecting is tested before the limit, so a full list can still be reduced.
    if (m_soldSelect2 && m_soldSelect2->isVisible()) {
        QZ_NodeUpdateGerList::removeFromChosen(chosen, m_uid);
        changeSel();
    } else if (chosen->count() < static_cast<unsigned>(kFeedChoiceMax)) {
        // With seven chosen the count test passes and this makes eight; the next tap on an
        // unmarked row gets the message, and neither the array nor the mark changes.
        chosen->addObject(m_ger);
        changeSel();
    } else {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kFeedFullText).c_str());
    }
}

// A picker's choice goes to the screen the list stands for; then the list closes at the next
// action step.
void QZ_NodeGerUnit::onChooseNoneClick(engine::Ref*) {
    // Handled first because this row sits in a different list class, so the lookup of a
    // QZ_NodeGerList below would not serve it. The choice is handed over and the row closes
    // nothing itself.
    if (m_unitType == kListWanted) {
        if (QZ_NodeWantedGerList* wanted = engine::findAncestor<QZ_NodeWantedGerList>(this)) wanted->chooseCallback(m_uid);
        return;
    }
    QZ_NodeGerList* list = engine::findAncestor<QZ_NodeGerList>(this);
    if (!list) return;
    // The opener is the list's logic parent, not an ancestor of the row, hence the separate
    // lookup. Each cast checks that it is the screen the type expects; if not, the choice is
    // dropped and the list still closes.
    QZ_LayerWindow* opener = list->getLogicParent();
    switch (m_unitType) {
        case kListLevelUp:
            if (auto* s = dynamic_cast<QZ_LayerGerUpdate*>(opener)) s->readLoadGer(m_uid);
            break;
        case kListRankUp:
            if (auto* s = dynamic_cast<QZ_LayerGerEnhance*>(opener)) s->resetGerID(m_uid);
            break;
        // Same screen as for kListRankUp, but the choice fills the cost general instead of the one
        // being raised.
        case kListRankUpCost:
            if (auto* s = dynamic_cast<QZ_LayerGerEnhance*>(opener)) s->resetCostGerID(m_uid);
            break;
        case kListLetter:
            if (auto* s = dynamic_cast<QZ_LayerGerLetters*>(opener)) s->resetGerID(m_uid);
            break;
        case kListEvolution:
            if (auto* s = dynamic_cast<QZ_LayerEvolution*>(opener)) s->resetGerID(m_uid);
            break;
        case kListUnrivaled:
            if (auto* s = dynamic_cast<QZ_LayerUnrivaledPrepare*>(opener)) s->resetGerID(m_uid);
            break;
        default: break;
    }
    closeListLater();
}

// Run as an action so that the list isn't popped from inside the button handler of one of its own
// rows.
void QZ_NodeGerUnit::closeListLater() { runAction(engine::CallFunc::create(this, callfunc_selector(QZ_NodeGerUnit::closeList))); }

void QZ_NodeGerUnit::closeList() {
    // Looked up again when the action fires, so nothing happens if the row has left its list by
    // then.
    if (QZ_NodeGerList* list = engine::findAncestor<QZ_NodeGerList>(this)) list->closeList();
}

// ---------------------------------------------------------------- binding

engine::Node* QZ_NodeGerUnit::getMember(const std::string& name) const {
    struct Entry {
        const char* name;
        engine::Node* node;
    };
    // These names repeat the ones in onAssignCCBMemberVariable, so a member added there needs an
    // entry here to be found. The returned nodes aren't retained for the caller.
    const Entry entries[] = {
        {"sprite_back", m_spriteBack}, {"level_name", m_levelName}, {"node_icon", m_nodeIcon},
        {"text_attack", m_textAttack}, {"text_hp", m_textHp}, {"sprite_country", m_spriteCountry},
        {"sprite_inbattle", m_spriteInBattle}, {"sprite_inmission", m_spriteInMission},
        {"onSoldSelect", m_soldSelect}, {"onSoldSelect2", m_soldSelect2}, {"size", m_size},
        {"m_pNodeNomal", m_pNodeNomal}, {"m_pNodeSale", m_pNodeSale}, {"m_pNodeChange", m_pNodeChange},
        {"m_pNodeChoose", m_pNodeChoose}, {"m_pNodeChooseNone", m_pNodeChooseNone},
        {"m_pNoticeEnhance", m_pNoticeEnhance}, {"m_pNoticeUpgrade", m_pNoticeUpgrade},
        {"m_pLabelSel", m_pLabelSel},
    };
    for (const Entry& e : entries)
        if (name == e.name) return e.node;
    // Names that match no entry are tried as numbered stars, counted from 1 in the layout and from
    // 0 in the array: "star1" is m_stars[0]. A negative index means no such star, and the result
    // is null.
    int star = QZ_LayoutBinding::numberedIndex(name, "star%d", 1, kStars);
    return star >= 0 ? m_stars[star] : nullptr;
}

bool QZ_NodeGerUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    // The window base is offered the name before the row's own members.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("sprite_back", engine::Node*, m_spriteBack);
    QZ_BIND_MEMBER("level_name", engine::LabelTTF*, m_levelName);
    QZ_BIND_MEMBER("node_icon", engine::Node*, m_nodeIcon);
    QZ_BIND_MEMBER("text_attack", engine::LabelTTF*, m_textAttack);
    QZ_BIND_MEMBER("text_hp", engine::LabelTTF*, m_textHp);
    QZ_BIND_MEMBER("sprite_country", engine::Node*, m_spriteCountry);
    QZ_BIND_MEMBER("sprite_inbattle", engine::Node*, m_spriteInBattle);
    QZ_BIND_MEMBER("sprite_inmission", engine::Node*, m_spriteInMission);
    QZ_BIND_MEMBER("onSoldSelect", engine::Node*, m_soldSelect);
    QZ_BIND_MEMBER("onSoldSelect2", engine::Node*, m_soldSelect2);
    QZ_BIND_MEMBER("size", engine::Node*, m_size);
    QZ_BIND_MEMBER("m_pNodeNomal", engine::Node*, m_pNodeNomal);
    QZ_BIND_MEMBER("m_pNodeSale", engine::Node*, m_pNodeSale);
    QZ_BIND_MEMBER("m_pNodeChange", engine::Node*, m_pNodeChange);
    QZ_BIND_MEMBER("m_pNodeChoose", engine::Node*, m_pNodeChoose);
    QZ_BIND_MEMBER("m_pNodeChooseNone", engine::Node*, m_pNodeChooseNone);
    QZ_BIND_MEMBER("m_pNoticeEnhance", engine::Node*, m_pNoticeEnhance);
    QZ_BIND_MEMBER("m_pNoticeUpgrade", engine::Node*, m_pNoticeUpgrade);
    // Bound as a plain node though its name says label, since only its colour is changed.
    QZ_BIND_MEMBER("m_pLabelSel", engine::Node*, m_pLabelSel);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Node*, m_stars, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGerUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    // The strings are the names used in the layout file, so renaming a handler must leave them as
    // they are.
    QZ_BIND_MENU("onGerClick", QZ_NodeGerUnit::onGerClick);
    QZ_BIND_MENU("onSoldClick", QZ_NodeGerUnit::onSoldClick);
    QZ_BIND_MENU("onChangeClick", QZ_NodeGerUnit::onChangeClick);
    QZ_BIND_MENU("onEnhanceClick", QZ_NodeGerUnit::onEnhanceClick);
    QZ_BIND_MENU("onUpdateClick", QZ_NodeGerUnit::onUpdateClick);
    QZ_BIND_MENU("onChooseClick", QZ_NodeGerUnit::onChooseClick);
    QZ_BIND_MENU("onChooseNoneClick", QZ_NodeGerUnit::onChooseNoneClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGerUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
