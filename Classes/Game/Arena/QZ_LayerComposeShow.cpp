/*
 * Fills the treasure page with one unit per recipe and keeps the rob and compose buttons in step
 * with the selected unit. initCompose creates the units and picks the first selection; from then
 * on onSelect is the single place that decides what is visible, and refreshWindow simply runs it
 * again on the same unit. The rob kind is held in a member and mirrored to the settings store. The
 * buttons do no robbing or composing themselves but pass the selected unit to an ancestor
 * delegate, after a check of the bag for the rob ones.
 */
#include "Game/Arena/QZ_LayerComposeShow.h"

#include "Common/QZ_TextMgr.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_NodeTreasureUint.h"
#include "Game/Arena/QZ_TreasureDelegate.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Campaign/CampaignBags.h"
#include "Game/Item/ItemArray.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"
#include "engine/SettingsStore.h"

using namespace TreasureIds;
using ArenaText::setText;

namespace {
constexpr int kTreasureBagScreen = 4;

// The required level is cast to int so that both sides compare as signed numbers. Reaching the
// level exactly is enough.
bool oneKeyAllowedByVip() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    return role->getVipLevel() >= static_cast<int>(role->getOneKeyRobVip());
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

QZ_LayerComposeShow* QZ_LayerComposeShow::create() {
    auto* page = new QZ_LayerComposeShow();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_LayerComposeShow::QZ_LayerComposeShow() {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    // The stored kind is overwritten before it is read back, so each new page starts with a single
    // rob whatever was chosen on an earlier one.
    settings->setIntegerForKey(kPlundKindKey, kSingleRob);
    m_robKind = settings->getIntegerForKey(kPlundKindKey);
}

QZ_LayerComposeShow::~QZ_LayerComposeShow() {
    QZ_RELEASE_MEMBER_ARRAY(m_pPlaces);
    QZ_RELEASE_MEMBER_ARRAY(m_pRob);
    QZ_RELEASE_MEMBER_ARRAY(m_pCompose);
    // m_selected and m_robMenu are left out on purpose: they are plain pointers to children of the
    // layout and hold no reference to give back.
    engine::Node** nodes[] = {&m_pNodeSize, &m_pNodeRob, &m_pNodeCompose, &m_pNodeOneKeyRob, &m_pNodeEffect};
    for (engine::Node** n : nodes) engine::safeRelease(*n);
    engine::safeRelease(m_pChangeIntro);
    engine::safeRelease(m_animation);
}

bool QZ_LayerComposeShow::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The layout has to be read before anything below, since reading it is what fills the bound
    // members and m_animation.
    QZ_LayoutFile::readInto(this, kPageLayout, this, m_animation);
    if (m_pNodeRob && m_pNodeRob->getChildren())
        for (engine::Ref* child : *m_pNodeRob->getChildren())
            if ((m_robMenu = dynamic_cast<engine::Menu*>(child))) break;
    if (m_pNodeSize) setContentSize(m_pNodeSize->getContentSize());
    show(m_pNodeEffect, false);
    // Comes last because it puts units into the bound places and makes the first selection, which
    // switches the button nodes.
    initCompose();
    return true;
}

bool QZ_LayerComposeShow::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("TreasureCompose%d", engine::Node*, m_pPlaces, 0);
    QZ_BIND_MEMBER_ARRAY("m_pRob%d", engine::Node*, m_pRob, 0);
    QZ_BIND_MEMBER_ARRAY("m_pCompose%d", engine::Node*, m_pCompose, 0);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pNodeRob", engine::Node*, m_pNodeRob);
    QZ_BIND_MEMBER("m_pNodeCompose", engine::Node*, m_pNodeCompose);
    QZ_BIND_MEMBER("m_pNodeOneKeyRob", engine::Node*, m_pNodeOneKeyRob);
    QZ_BIND_MEMBER("m_pChangeIntro", engine::LabelTTF*, m_pChangeIntro);
    QZ_BIND_MEMBER("m_pNodeEffect", engine::Node*, m_pNodeEffect);
    return false;
}

engine::SEL_MenuHandler QZ_LayerComposeShow::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("OnClickRob", QZ_LayerComposeShow::OnClickRob);
    QZ_BIND_MENU("OnComposeClick", QZ_LayerComposeShow::OnComposeClick);
    QZ_BIND_MENU("OnOneKeyRob", QZ_LayerComposeShow::OnOneKeyRob);
    QZ_BIND_MENU("onChangeClick", QZ_LayerComposeShow::onChangeClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerComposeShow::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerComposeShow::initCompose() {
    std::map<uint32_t, sComposeInformation>& recipes = QZ_TreasureScrambleManager::getInstance()->getComposeMap();
    // Too many recipes leave the page without units instead of showing the first ones.
    if (recipes.size() > static_cast<size_t>(kUnits)) {
        engine::log("配方数大于8个");
        return;
    }
    QZ_NodeTreasureUint* complete = nullptr;
    int i = 0;
    for (const auto& recipe : recipes) {
        if (i >= kUnits) break;
        QZ_NodeTreasureUint* unit = QZ_NodeTreasureUint::create();
        // A recipe that cannot be shown is skipped without advancing i, so the next one takes its
        // place and no gap appears.
        if (!unit || !unit->setComposeID(static_cast<uint16_t>(recipe.first))) continue;
        if (m_pPlaces[i]) {
            m_pPlaces[i]->removeAllChildrenWithCleanup(true);
            // The tag is the place's index; onSelect uses it to find the markers that belong to
            // the unit.
            m_pPlaces[i]->addChild(unit, 0, i);
        }
        // Only the first complete unit is kept. With units 2 and 5 complete, 2 starts selected.
        if (!complete && unit->getIsCollectedComplate()) complete = unit;
        ++i;
    }
    if (complete) onSelect(complete);
    else if (QZ_NodeTreasureUint* first = getUnit(0)) onSelect(first);
}

QZ_NodeTreasureUint* QZ_LayerComposeShow::getUnit(int i) const {
    // An index out of range, a place the layout lacks and an empty place all give null, so callers
    // have one case to test.
    if (i < 0 || i >= kUnits || !m_pPlaces[i] || !m_pPlaces[i]->getChildren()) return nullptr;
    for (engine::Ref* child : *m_pPlaces[i]->getChildren())
        if (auto* unit = dynamic_cast<QZ_NodeTreasureUint*>(child)) return unit;
    return nullptr;
}

bool QZ_LayerComposeShow::showsOneKey() const {
    // The two known kinds answer directly, and 0 counts as a single rob. The VIP level matters
    // only for some other stored value, so a player below the level can still switch to the
    // one-key button.
    if (m_robKind == kOneKeyRob) return true;
    if (m_robKind == 0 || m_robKind == kSingleRob) return false;
    return oneKeyAllowedByVip();
}

// The markers of the other kind hide too.
void QZ_LayerComposeShow::onSelect(QZ_NodeTreasureUint* unit) {
    // Stored without a reference, so the unit must stay in its place for as long as it is
    // selected. Null is allowed: the text is updated and the nodes keep their state.
    m_selected = unit;
    bool oneKey = showsOneKey();
    setText(m_pChangeIntro, QZ_TextMgr::getText(oneKey ? "60000092" : "60000091"));
    engine::log("是否显示一键%d", oneKey ? 1 : 0);
    if (!unit) return;
    const int tag = unit->getTag();
    const bool complete = unit->getIsCollectedComplate();
    // The whole row of markers is rewritten so that those of the previous unit disappear. With an
    // incomplete unit of tag 3, only m_pRob[3] stays visible.
    for (int i = 0; i < kUnits; ++i) {
        show(m_pCompose[i], complete && i == tag);
        show(m_pRob[i], !complete && i == tag);
    }
    if (complete) {
        show(m_pNodeRob, false);
        show(m_pNodeCompose, true);
        // A complete unit offers composing only, so the one-key node is hidden below even when
        // that kind is active.
        oneKey = false;
    } else {
        show(m_pNodeRob, true);
        // The rob node stays visible in both kinds; only its menu gives way to the one-key button.
        show(m_robMenu, !oneKey);
        show(m_pNodeCompose, false);
    }
    show(m_pNodeOneKeyRob, oneKey);
}

// Selecting the same unit again recomputes every visibility from its present state and the present
// rob kind.
void QZ_LayerComposeShow::refreshWindow() { onSelect(m_selected); }

void QZ_LayerComposeShow::setPlundKind(int kind) {
    // Member and stored value change together. The page is not redrawn here; onChangeClick does
    // that with refreshWindow.
    m_robKind = kind;
    engine::SettingsStore::getInstance()->setIntegerForKey(kPlundKindKey, kind);
}

void QZ_LayerComposeShow::onChangeClick(engine::Ref*) {
    show(m_pNodeEffect, false);
    // Toggles between the two kinds. Any other value stays as it is, and the refresh alone then
    // decides the text and buttons.
    if (m_robKind == kSingleRob) {
        setPlundKind(kOneKeyRob);
        setText(m_pChangeIntro, QZ_TextMgr::getText("60000092"));
    } else if (m_robKind == kOneKeyRob) {
        setPlundKind(kSingleRob);
        setText(m_pChangeIntro, QZ_TextMgr::getText("60000091"));
    }
    refreshWindow();
}

QZ_TreasureDelegate* QZ_LayerComposeShow::delegate() const {
    return engine::findAncestor<QZ_TreasureDelegate>(this);
}

bool QZ_LayerComposeShow::bagHasRoom() {
    ItemManager* items = ItemManager::getInstance();
    // A missing treasure array counts as an empty bag. The limit itself is already full: room
    // exists only while the count is below it.
    if (!items->treasureArray || items->treasureArray->count() < kTreasureBagLimit) return true;
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText("60000037").c_str(),
                                                QZ_TextMgr::getText("60000022").c_str(), this,
                                                menu_selector(QZ_LayerComposeShow::openTreasureBag));
    return false;
}

void QZ_LayerComposeShow::openTreasureBag(engine::Ref*) { CampaignBags::openBag(kTreasureBagScreen); }

void QZ_LayerComposeShow::OnClickRob(engine::Ref*) {
    // The selection is tested first, so without a unit the full-bag box does not appear either.
    if (!m_selected || !bagHasRoom()) return;
    if (QZ_TreasureDelegate* d = delegate()) d->onControlButtonClicked(m_selected);
}

void QZ_LayerComposeShow::OnOneKeyRob(engine::Ref*) {
    // The bag is checked before the VIP level, so a player who fails both sees the bag's message.
    if (!m_selected || !bagHasRoom()) return;
    if (oneKeyAllowedByVip()) {
        if (QZ_TreasureDelegate* d = delegate()) d->onControlButtonClicked(m_selected);
        return;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Below the level the box's handler is goCharge on the role object, not a method of this page.
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText("60000093").c_str(),
                                                QZ_TextMgr::getText("60000022").c_str(),
                                                QZ_TextMgr::getText("60000094").c_str(), role,
                                                menu_selector(QZ_RoleData::goCharge), nullptr);
}

void QZ_LayerComposeShow::OnComposeClick(engine::Ref*) {
    // Unlike the rob buttons, composing does not ask for room in the bag.
    if (!m_selected) return;
    if (QZ_TreasureDelegate* d = delegate()) d->onControlButtonClicked(m_selected);
}
