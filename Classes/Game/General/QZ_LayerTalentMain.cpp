/*
 * Shows the talent trees, one tab and one page for each tree type, with a panel for the selected
 * talent. Setup binds the layouts, builds tabs and pages, and puts icons into the holder nodes
 * that the page layouts delivered on the way. The current tree and talent are the shared state:
 * selecting changes them and asks for a redraw, which onResetWnd carries out over tabs, pages,
 * icons and panel. Buttons check the conditions locally, then send a request through
 * QZ_TalentData. Replies come back to onServerMsgRecv after the data singleton has read them, so
 * the redraw shows the new values.
 */
#include "Game/General/QZ_LayerTalentMain.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/PlatformHelper.h"
#include "Common/Util.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_NodeTalentIcon.h"
#include "Game/General/QZ_NodeTalentTreeItem.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/RoleScreenIds.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

using namespace general_ids;

namespace {

// How long the empty waiting message put up before a request may stay; the level-up and reset
// replies remove it sooner.
constexpr float kWaitSeconds = 5.0f;
// Added to the height of each page's size node, so a node 1000 high gives a page 1015 high.
constexpr float kPageExtraHeight = 15.0f;
// The number of tabs that fits the strip without scrolling; the gap between tabs is worked out
// from it.
constexpr int kTabsAcross = 4;
constexpr const char* kJoin = "、";

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}

void toast(const std::string& value) { QZ_Message::sharedQZ_Message()->showMessage(value.c_str()); }

// What the player holds of a price item: coin, gold with its bonus and reputation stand for
// 21100, 21101 and 21102, any other id is counted in the bag.
int64_t heldOf(uint32_t id) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    switch (id) {
        case kItemCoin: return role->getCoin();
        // The cast comes first so that the sum is made in 64 bits.
        case kItemGold: return static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
        case kItemReputation: return role->getReputation();
        default: return ItemManager::getInstance()->getItemEntityCount(id);
    }
}

// "m_pNodeSize<n>" with n a number from 1.
bool isSizeMember(const std::string& name) {
    static const char kStem[] = "m_pNodeSize";
    // sizeof counts the closing zero, so the stem is one shorter, 11 characters.
    const size_t stem = sizeof kStem - 1;
    // "m_pNodeSize12" passes, while the bare stem and "m_pNodeSize0" are refused here and
    // "m_pNodeSize1a" fails in the digit loop.
    if (name.size() <= stem || name.compare(0, stem, kStem) != 0 || name[stem] == '0') return false;
    for (size_t i = stem; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

QZ_LayerTalentMain* QZ_LayerTalentMain::create() {
    auto* screen = new QZ_LayerTalentMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerTalentMain::~QZ_LayerTalentMain() {
    // Must happen while the object is still whole: a reply delivered after its destruction would
    // call into freed memory.
    QZ_Replies::unregisterAll(this);
    unscheduleAllSelectors();
    // The scroll views hold a plain pointer to this screen as their delegate and may live on if
    // something else retains them, so it is cleared before our reference goes.
    if (m_tabs) m_tabs->setDelegate(nullptr);
    engine::safeRelease(m_tabs);
    for (auto& t : m_tabOf) engine::safeRelease(t.second);
    for (auto& p : m_pageOf) {
        p.second->setDelegate(nullptr);
        engine::safeRelease(p.second);
    }
    for (auto& h : m_holders) engine::safeRelease(h.second);
    for (engine::Node* n : m_sizeNodes) engine::safeRelease(n);
    engine::safeRelease(m_pScrollNode);
    engine::safeRelease(m_pNodeTalentTree);
    engine::safeRelease(m_pNodeActive);
    engine::safeRelease(m_pMyStoneNum);
    engine::safeRelease(m_pTalentLevel);
    engine::safeRelease(m_pTalentBonus);
    engine::safeRelease(m_pTalentNextBonus);
    engine::safeRelease(m_pTalentUpCostName);
    engine::safeRelease(m_pTalentUpCost);
    engine::safeRelease(m_pMenuLevelUp);
    engine::safeRelease(m_pLevelUpLabel);
    engine::safeRelease(m_pCellSize);
}

bool QZ_LayerTalentMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_TalentData* talents = QZ_TalentData::getInstance();  // hears the replies first
    QZ_Replies::registerAll(this, {kGeniusInfoReply, kGeniusResetReply, kGeniusLevelUpReply, kGeniusOpenReply},
                            callfuncND_selector(QZ_LayerTalentMain::onServerMsgRecv));
    const std::vector<stTalentTreeData>& trees = talents->getTalentTreeList();
    // Needed before the layouts are read, because the member binding uses it to limit how many
    // size nodes it keeps.
    m_treeCount = static_cast<int>(trees.size());
    if (!trees.empty()) {
        m_curTree = trees.front().type;
        m_curTalent = talents->getInitActiveTalentId(m_curTree);
    }
    // Both layout reads come before buildTabs and buildPages, which take their sizes and parent
    // nodes from the bound members.
    QZ_LayoutFile::readInto(this, kLayout, this);
    QZ_LayoutFile::readMembersOnly(kCellLayout, this);
    if (m_pNodeTalentTree) PlatformHelper::convertScollerViewAndBgSuitable(m_pNodeTalentTree, nullptr);
    buildTabs();
    buildPages();
    // The holders are collected while buildPages reads the tree layouts, so this loop cannot run
    // earlier. The map key is the node's tag, used as the talent id; a holder whose id has no
    // talent data stays empty.
    for (auto& h : m_holders) {
        if (!talents->getTalentData(h.first)) continue;
        if (QZ_NodeTalentIcon* icon = QZ_NodeTalentIcon::create(h.first)) {
            // onResetWnd finds the icon again by this tag.
            icon->setTag(kIconTag);
            const engine::Size s = h.second->getContentSize();
            icon->setPosition(engine::Point(s.width * 0.5f, s.height * 0.5f));
            h.second->addChild(icon);
        }
    }
    // Draws what the data singleton already has, then asks the server; the info reply triggers
    // another redraw.
    onResetWnd();
    talents->cs_genius_info();
    return true;
}

// Serves the screen's own layout, the cell layout and every tree page, since all of them are read
// with this object as the owner. Returning true tells the reader that the name was handled, even
// when the node itself was not kept.
bool QZ_LayerTalentMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScrollNode", engine::Node*, m_pScrollNode);
    QZ_BIND_MEMBER("m_pNodeTalentTree", engine::Node*, m_pNodeTalentTree);
    QZ_BIND_MEMBER("m_pNodeActive", engine::Node*, m_pNodeActive);
    QZ_BIND_MEMBER("m_pMyStoneNum", engine::LabelTTF*, m_pMyStoneNum);
    QZ_BIND_MEMBER("m_pTalentLevel", engine::LabelTTF*, m_pTalentLevel);
    QZ_BIND_MEMBER("m_pTalentBonus", engine::LabelTTF*, m_pTalentBonus);
    QZ_BIND_MEMBER("m_pTalentNextBonus", engine::LabelTTF*, m_pTalentNextBonus);
    QZ_BIND_MEMBER("m_pTalentUpCostName", engine::LabelTTF*, m_pTalentUpCostName);
    QZ_BIND_MEMBER("m_pTalentUpCost", engine::LabelTTF*, m_pTalentUpCost);
    QZ_BIND_MEMBER("m_pMenuLevelUp", engine::Node*, m_pMenuLevelUp);
    QZ_BIND_MEMBER("m_pLevelUpLabel", engine::LabelTTF*, m_pLevelUpLabel);
    QZ_BIND_MEMBER("m_pCellSize", engine::Node*, m_pCellSize);
    if (target == this && node && isSizeMember(memberName)) {
        // Nodes are stored in the order they are reported, not by the number in their name, and
        // buildPages uses them by that position. Nodes beyond the number of trees are ignored.
        if (static_cast<int>(m_sizeNodes.size()) < m_treeCount) {
            node->retain();
            m_sizeNodes.push_back(node);
        }
        return true;
    }
    if (target == this && node && memberName == "m_pNodeTalent") {
        // Many nodes share this one member name and are told apart by tag. The first node with a
        // given positive tag wins; a repeat is not retained, so each map entry matches one release
        // in the destructor.
        if (node->getTag() > 0 && !m_holders.count(node->getTag())) {
            node->retain();
            m_holders[node->getTag()] = node;
        }
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerTalentMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onTalentLevelUpClick", QZ_LayerTalentMain::onTalentLevelUpClick);
    QZ_BIND_MENU("onTalentResetClick", QZ_LayerTalentMain::onTalentResetClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTalentMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerTalentMain::onCloseClick);
    return nullptr;
}

// ---------------------------------------------------------------- tabs and pages

// Four tabs fill the strip with equal gaps; more scroll, the strip starting at its right end.
void QZ_LayerTalentMain::buildTabs() {
    if (!m_pScrollNode) return;
    const engine::Size size = m_pScrollNode->getContentSize();
    m_tabs = engine::ScrollView::create(size);
    // This reference belongs to m_tabs and is separate from the one the parent node takes; the
    // destructor releases it.
    engine::safeRetain(m_tabs);
    m_tabs->setDirection(engine::ScrollViewDirection::Horizontal);
    m_tabs->setTouchPriority(kTouchPriority);
    m_tabs->setDelegate(this);
    m_pScrollNode->addChild(m_tabs);
    const float w = size.width, h = size.height;
    const float c = m_pCellSize ? m_pCellSize->getContentSize().width : 0;
    // Four tabs leave five gaps. With a strip of 640 and tabs of 130 the gap is (640 - 520) / 5 =
    // 24, which puts the first centre at 89 and the second at 243.
    const float gap = (w - kTabsAcross * c) / (kTabsAcross + 1);
    float lastX = 0;
    int i = 0;
    for (const stTalentTreeData& tree : QZ_TalentData::getInstance()->getTalentTreeList()) {
        lastX = (gap + c) * static_cast<float>(i + 1) - c / 2;
        // The slot number moves on before the checks below, so a repeated type or a tab that could
        // not be created leaves its place empty.
        ++i;
        if (m_tabOf.count(tree.type)) continue;
        QZ_NodeTalentTreeItem* tab = QZ_NodeTalentTreeItem::create(tree.type);
        if (!tab) continue;
        tab->setPosition(engine::Point(lastX, h / 2));
        m_tabs->addChild(tab);
        tab->retain();
        m_tabOf[tree.type] = tab;
    }
    // From the last centre, half a tab and one gap close the strip. In the example above four tabs
    // end at 551 + 65 + 24 = 640, exactly the view, and five give 794.
    const float width = c / 2 + lastX + gap;
    m_tabs->setContentSize(engine::Size(width, h));
    // A width of 794 in a view of 640 gives an offset of -154, which brings the right end into
    // view; four tabs give 0.
    m_tabs->setContentOffset(engine::Point(w - width, 0), false);
}

// Makes one vertical scroll view for each tree type and reads that tree's layout into its
// container. Reading the layout also fills m_holders through the member binding, so without
// m_pNodeTalentTree those nodes are never collected.
void QZ_LayerTalentMain::buildPages() {
    if (!m_pNodeTalentTree) return;
    const engine::Size view = m_pNodeTalentTree->getContentSize();
    const float cellHeight = m_pCellSize ? m_pCellSize->getContentSize().height : 0;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    size_t index = 0;
    for (const stTalentTreeData& tree : QZ_TalentData::getInstance()->getTalentTreeList()) {
        if (m_pageOf.count(tree.type)) continue;
        engine::ScrollView* page = engine::ScrollView::create(view);
        page->setDirection(engine::ScrollViewDirection::Vertical);
        page->setTouchPriority(kTouchPriority);
        page->setDelegate(this);
        m_pNodeTalentTree->addChild(page);
        page->retain();
        m_pageOf[tree.type] = page;
        engine::Node* root = nullptr;
        // A tree without a usable layout is logged but keeps its empty page, so its tab can still
        // be selected.
        if (!tree.ccbi.empty() && files->isFileExist(tree.ccbi))
            root = QZ_LayoutFile::readInto(page->getContainer(), tree.ccbi, this);
        else
            engine::log("QZ_LayerTalentMain: the page of tree %d (\"%s\") is missing", tree.type, tree.ccbi.c_str());
        // The index counts the pages made, so a repeated tree type uses up no size node. A page
        // without a size node starts from an empty size and gets only the extra height.
        engine::Size size = index < m_sizeNodes.size() ? m_sizeNodes[index]->getContentSize() : engine::Size();
        ++index;
        size.height += kPageExtraHeight;
        page->setContentSize(size);
        if (root) root->setPosition(engine::Point(size.width / 2, size.height - cellHeight));
        // The offset is measured from the bottom, so this shows the top of the page: a view of 800
        // and a page of 1015 give -215. A page shorter than the view gets a positive offset and
        // still lines up with the top.
        page->setContentOffset(engine::Point(0, view.height - size.height), false);
    }
}

QZ_NodeTalentTreeItem* QZ_LayerTalentMain::getTab(int tree) const {
    auto it = m_tabOf.find(tree);
    return it == m_tabOf.end() ? nullptr : it->second;
}

engine::ScrollView* QZ_LayerTalentMain::getPage(int tree) const {
    auto it = m_pageOf.find(tree);
    return it == m_pageOf.end() ? nullptr : it->second;
}

engine::Node* QZ_LayerTalentMain::getHolder(int talent) const {
    auto it = m_holders.find(talent);
    return it == m_holders.end() ? nullptr : it->second;
}

engine::LabelTTF* QZ_LayerTalentMain::getLabel(const std::string& member) const {
    // Looks a label up by its layout name. Null means either an unknown name or a label the layout
    // did not supply.
    const std::pair<const char*, engine::LabelTTF*> labels[] = {
        {"m_pMyStoneNum", m_pMyStoneNum}, {"m_pTalentLevel", m_pTalentLevel}, {"m_pTalentBonus", m_pTalentBonus},
        {"m_pTalentNextBonus", m_pTalentNextBonus}, {"m_pTalentUpCostName", m_pTalentUpCostName},
        {"m_pTalentUpCost", m_pTalentUpCost}, {"m_pLevelUpLabel", m_pLevelUpLabel}};
    for (const auto& l : labels)
        if (member == l.first) return l.second;
    return nullptr;
}

engine::Node* QZ_LayerTalentMain::getLevelUpMenu() const { return m_pMenuLevelUp; }

// ---------------------------------------------------------------- redraw

void QZ_LayerTalentMain::onSelTree(int tree) {
    m_curTree = tree;
    // The old talent belongs to another tree, so the selection moves to the new tree's initial
    // talent together with the tree.
    m_curTalent = QZ_TalentData::getInstance()->getInitActiveTalentId(tree);
    dirty();
}

void QZ_LayerTalentMain::onSelTalent(int talent) {
    m_curTalent = talent;
    dirty();
}

void QZ_LayerTalentMain::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_TalentData* talents = QZ_TalentData::getInstance();
    for (auto& t : m_tabOf) {
        t.second->onResetWnd();
        t.second->setSelected(t.first == m_curTree);
    }
    // All pages lie in the same place, so only the current tree's page may be visible.
    for (auto& p : m_pageOf) p.second->setVisible(p.first == m_curTree);
    for (auto& h : m_holders) {
        const stTalentData* talent = talents->getTalentData(h.first);
        auto* icon = dynamic_cast<QZ_NodeTalentIcon*>(h.second->getChildByTag(kIconTag));
        // Icons of other trees are skipped as their pages are hidden; choosing their tree causes a
        // redraw that refreshes them. The icon is null where init made none for the holder.
        if (!talent || !icon || talent->type != m_curTree) continue;
        icon->onResetWnd();
        icon->setSelected(h.first == m_curTalent);
    }
    showPanel();
}

void QZ_LayerTalentMain::showPanel() {
    QZ_TalentData* talents = QZ_TalentData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    setText(m_pMyStoneNum, QZ_Format::fillKey("70000281", items->getItemEntityCount(talents->getCostStoneId())));
    setText(m_pLevelUpLabel, text("70000296"));
    const stTalentData* talent = talents->getTalentData(m_curTalent);
    // Without a selected talent the stone count and button text are already up to date, and the
    // rest of the panel keeps its last content.
    if (!talent) return;
    const size_t level = talents->getTalentLevel(m_curTalent);
    const size_t levels = talent->levels.size();
    // The level is the number of levels learned, so levels[level - 1] is the current row and
    // levels[level] the next. With 5 rows, level 2 shows rows 1 and 2, and level 5 has no next
    // row. A talent with no rows counts as top, which keeps the lookup below in range.
    const bool top = level >= levels;
    setText(m_pTalentLevel, QZ_Format::fill("%s[等级%d]", talent->name, level));
    if (level == 0 || levels == 0)
        setText(m_pTalentBonus, "");
    else
        setText(m_pTalentBonus, talent->levels[std::min(level, levels) - 1].description);
    setText(m_pTalentNextBonus, top ? std::string("MAX") : talent->levels[level].description);
    const bool unlocked = talents->isTalentActive(m_curTalent);
    if (unlocked) {
        setText(m_pTalentUpCostName, text("70000282"));
        if (top) {
            setText(m_pTalentUpCost, text("70000284"));
        } else {
            const stTalentLevelData& next = talent->levels[level];
            std::string price;
            // Ids and numbers are parallel lists read up to the shorter one. An entry with id 0 or
            // an unknown item is left out, and the separator is added only once something precedes
            // it, so none is left at either end.
            for (size_t i = 0; i < next.needIds.size() && i < next.needNumbers.size(); ++i) {
                ItemTemplete* t = next.needIds[i] > 0 ? items->findItemTemplete(next.needIds[i]) : nullptr;
                if (!t) continue;
                if (!price.empty()) price += kJoin;
                price += QZ_Format::fill("%s*%s", t->getItemName(), Util::getShortDesc(next.needNumbers[i]));
            }
            setText(m_pTalentUpCost, price);
        }
    } else {
        setText(m_pTalentUpCostName, text("70000283"));
        // A locked talent shows the talent it depends on, with that one's present and required
        // level, in place of a price. If the needed id has no data, a fixed text is shown.
        if (const stTalentData* need = talents->getTalentData(talent->activeNeedId))
            setText(m_pTalentUpCost, QZ_Format::fillKey("70000285", need->name, talents->getTalentLevel(need->id),
                                                        talent->activeNeedLevel));
        else
            setText(m_pTalentUpCost, text("30000028"));
    }
    // The button depends on the unlock alone. At the top level it stays visible, and a press is
    // answered with a toast by onTalentLevelUp.
    if (m_pMenuLevelUp) m_pMenuLevelUp->setVisible(unlocked);
    if (m_pLevelUpLabel) m_pLevelUpLabel->setVisible(unlocked);
}

// ---------------------------------------------------------------- buttons

void QZ_LayerTalentMain::onTalentTreeOpen(int treeID) {
    // Kept because neither the confirm callback nor the open reply carries the tree id; both read
    // it from here.
    m_pendingTree = treeID;
    QZ_TalentData* talents = QZ_TalentData::getInstance();
    const stTalentTreeData* tree = talents->getTalentTreeData(treeID);
    if (!tree) return;
    const uint32_t total = talents->getTotalLevelInAllTree();
    // The total of all learned levels must reach the tree's threshold: with 30 needed, 29 is
    // refused and 30 passes. Testing for a positive value first keeps a negative one from turning
    // into a huge unsigned number in the comparison.
    if (tree->needTalentStone > 0 && total < static_cast<uint32_t>(tree->needTalentStone)) {
        toast(QZ_Format::fillKey("70000292", tree->needTalentStone, total));
        return;
    }
    ItemTemplete* cost = ItemManager::getInstance()->findItemTemplete(static_cast<uint32_t>(tree->costId));
    if (!cost) {
        toast(text("70000293"));
        return;
    }
    const std::string price = QZ_Format::fill("%s%d个", cost->getItemName(), tree->costNumber);
    // Holding exactly the price is enough.
    if (heldOf(static_cast<uint32_t>(tree->costId)) < tree->costNumber) {
        toast(QZ_Format::fill("%s[%s]", QZ_TextMgr::getText("70000287"), price));
        return;
    }
    // Nothing is sent yet: the request goes out only from onConfirmOpen.
    QZ_Message::sharedQZ_Message()->showMessage(text("70000298"), QZ_Format::fillKey("70000294", tree->name, price).c_str(),
                                                text("10000014"), text("10000003"), this,
                                                menu_selector(QZ_LayerTalentMain::onConfirmOpen), nullptr);
}

void QZ_LayerTalentMain::onConfirmOpen(engine::Ref*) {
    // The waiting message goes up before the request, so it is already there when the reply
    // arrives.
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    QZ_TalentData::getInstance()->cs_genius_open(static_cast<uint32_t>(m_pendingTree));
}

void QZ_LayerTalentMain::onTalentLevelUpClick(engine::Ref*) { onTalentLevelUp(); }

void QZ_LayerTalentMain::onTalentLevelUp() {
    QZ_TalentData* talents = QZ_TalentData::getInstance();
    // An id of 0 or below means nothing is selected and ends in the same toast as an unknown
    // talent.
    const stTalentData* talent = m_curTalent > 0 ? talents->getTalentData(m_curTalent) : nullptr;
    // The first failing test picks the toast, and the order matters: the later tests need a valid
    // talent, and the cost is asked for only when a next level exists to be paid for.
    if (!talent) {
        toast(text("70000288"));
    } else if (!talents->isTalentActive(m_curTalent)) {
        toast(text("70000289"));
    } else if (talents->getTalentLevel(m_curTalent) >= talent->levels.size()) {
        toast(text("70000284"));
    } else if (!talents->getEnoughLevelUpCost(m_curTalent)) {
        toast(text("70000286"));
    } else {
        QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
        talents->cs_genius_level_up(static_cast<uint32_t>(m_curTree), static_cast<uint32_t>(m_curTalent));
    }
}

void QZ_LayerTalentMain::onTalentResetClick(engine::Ref*) {
    QZ_TalentData* talents = QZ_TalentData::getInstance();
    engine::Array* back = talents->getResetGet();
    // With nothing to give back a reset has no use, so no confirmation is offered.
    if (!back || back->count() == 0) {
        toast(text("70000278"));
        return;
    }
    std::string list;
    for (unsigned i = 0; i < back->count(); ++i) {
        auto* v = dynamic_cast<RewardTempleteValue*>(back->objectAtIndex(i));
        if (!v) continue;
        std::string entry;
        // Type 1 is looked up as an item and type 2 as a general. Any other type, or an id with no
        // template, leaves the entry empty and out of the list.
        if (v->getType() == 1) {
            if (ItemTemplete* t = ItemManager::getInstance()->findItemTemplete(v->getValueID()))
                entry = QZ_Format::fill("%s*%s", t->getItemName(), Util::getShortDesc(v->getNumber()));
        } else if (v->getType() == 2) {
            if (GerTemplete* g = QZ_GerManager::getInstance()->getGerTempleteByID(v->getValueID()))
                entry = QZ_Format::fill("%s*%u", g->getGerName(), v->getNumber());
        }
        if (entry.empty()) continue;
        if (!list.empty()) list += kJoin;
        list += entry;
    }
    // The player sees what the reset needs and what comes back before anything is sent;
    // onConfirmReset makes the request.
    QZ_Message::sharedQZ_Message()->showMessage(text("70000299"),
                                                QZ_Format::fillKey("70000291", talents->getResetNeed(), list).c_str(),
                                                text("10000014"), text("10000003"), this,
                                                menu_selector(QZ_LayerTalentMain::onConfirmReset), nullptr);
}

void QZ_LayerTalentMain::onConfirmReset(engine::Ref*) {
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    QZ_TalentData::getInstance()->cs_genius_reset();
}

// Back to the command menu's line-up page, or the router's general group.
void QZ_LayerTalentMain::onCloseClick(engine::Ref*, unsigned int) {
    if (auto* menu = engine::findAncestor<QZ_LayerGerCommand>(this)) {
        menu->enterTeamPage();
        return;
    }
    // There may be no running scene; the cast then yields null and the click does nothing.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (auto* main = dynamic_cast<QZ_SceneMain*>(scene ? scene->getChildByTag(role_screen::kMainSceneTag) : nullptr))
        main->enterLayer(4, 51, false);
}

// 17402: redraw. 17406: u8 result (0: the pending tree becomes the current one). 17408: the
// masks go. 17410: u8 result; 0 with returns: the multi-reward popup. The data read them first.
void QZ_LayerTalentMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    // Data that cannot be opened as a reply is ignored.
    if (!b) return;
    ReplyReader r(b);
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (number == kGeniusInfoReply) {
        dirty();
    } else if (number == kGeniusOpenReply) {
        uint8_t result = 0;
        // The result counts only if it could be read, so a reply that is too short does not pass
        // for success through the initial 0.
        if (r.u8(result) && result == 0) {
            // Also picks the new tree's initial talent, so the panel does not stay on the old
            // tree.
            onSelTree(m_pendingTree);
            dirty();
        }
    } else if (number == kGeniusLevelUpReply) {
        message->removeALLMessage();
    } else if (number == kGeniusResetReply) {
        message->removeALLMessage();
        dirty();
        uint8_t result = 0;
        engine::Array* now = QZ_TalentData::getInstance()->getResetGetNow();
        // The popup opens only for a successful reset that returned something; the messages are
        // removed and the redraw is requested whatever the result.
        if (r.u8(result) && result == 0 && now && now->count() > 0) {
            // The popup takes the array over and merges into its values: it gets copies.
            engine::Array* copy = engine::Array::create();
            // This extra reference is the one the popup takes over, so it is not released here.
            copy->retain();
            // Entries that are not reward values are left out of the copy.
            for (unsigned i = 0; i < now->count(); ++i)
                if (auto* v = dynamic_cast<RewardTempleteValue*>(now->objectAtIndex(i)))
                    copy->addObject(RewardTempleteValue::create()->setType(v->getType())->setValueID(v->getValueID())->setNumber(v->getNumber()));
            if (QZ_LayerMultiBoxShow* popup = QZ_LayerMultiBoxShow::create(copy, false)) pushLayer(popup, false);
        }
    }
}
