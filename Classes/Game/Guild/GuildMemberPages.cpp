/*
 * Runs three tabbed lists from one layout, with a single object as data source and delegate for
 * all of them. Per-page state sits in parallel arrays indexed by slot(), and pageOf() leads from a
 * list back to its page. A derived screen first calls readLayout, which binds the nodes and saves
 * the tab pictures. A redraw then starts with hideAllAndShowDots, after which activateTab and
 * showTable bring up the wanted page. Lists are made on first showing and reused until removeTable
 * drops them.
 */
#include "Game/Guild/GuildMemberPages.h"

#include "Common/PlatformHelper.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
// The order must mirror slot(): index 1 is the request page there and here. If the two disagreed,
// a list would get another page's row count and cell size.
constexpr kmGuildPage kPageOfSlot[] = {kmGuildPageMember, kmGuildPageRequest, kmGuildPageActivity};

// Returns the picture with an extra reference that the caller must release, or null if the node is
// not a sprite. The reference keeps the frame alive after activateTab has replaced the tab's
// picture.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    engine::safeRetain(frame);
    return frame;
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

// The lists in m_tables are not released here, since the class holds no reference of its own on
// them; they belong to the containers.
GuildMemberPages::~GuildMemberPages() {
    QZ_RELEASE_MEMBER_ARRAY(m_pContainer);
    QZ_RELEASE_MEMBER_ARRAY(m_pTab);
    QZ_RELEASE_MEMBER_ARRAY(m_normalFrames);
    QZ_RELEASE_MEMBER_ARRAY(m_selectedFrames);
    engine::safeRelease(m_pCheckNode);
    engine::safeRelease(m_pActivityNode);
    engine::safeRelease(m_pWarningActivity);
    engine::safeRelease(m_pWarningVerify);
}

// Any other value falls back to slot 0, so the result is a valid index into the per-page arrays.
int GuildMemberPages::slot(kmGuildPage page) {
    switch (page) {
        case kmGuildPageRequest: return 1;
        case kmGuildPageActivity: return 2;
        default: return 0;
    }
}

// The pictures have to be taken before the first activateTab, because that call overwrites the
// normal picture and the original could no longer be read from the tab.
bool GuildMemberPages::readLayout() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    for (int i = 0; i < kPages; ++i) {
        if (m_pTab[i]) {
            m_normalFrames[i] = frameOf(m_pTab[i]->getNormalImage());
            m_selectedFrames[i] = frameOf(m_pTab[i]->getSelectedImage());
        }
        if (m_pContainer[i]) PlatformHelper::convertScollerViewSuitable(m_pContainer[i]);
    }
    return true;
}

// The array index given to each name is the page's slot, so the containers and tabs must keep the
// same order as slot().
bool GuildMemberPages::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("NumbersTabNode", engine::Node*, m_pContainer[0]);
    QZ_BIND_MEMBER("checkTabNode", engine::Node*, m_pContainer[1]);
    QZ_BIND_MEMBER("ActivityTabNode", engine::Node*, m_pContainer[2]);
    QZ_BIND_MEMBER("TeamNumber", engine::MenuItemImage*, m_pTab[0]);
    QZ_BIND_MEMBER("TeamCheckNumber", engine::MenuItemImage*, m_pTab[1]);
    QZ_BIND_MEMBER("m_pGuildActivityNumber", engine::MenuItemImage*, m_pTab[2]);
    QZ_BIND_MEMBER("m_pCheckNode", engine::Node*, m_pCheckNode);
    QZ_BIND_MEMBER("m_pActivityNode", engine::Node*, m_pActivityNode);
    QZ_BIND_MEMBER("m_pWarningActivity", engine::Node*, m_pWarningActivity);
    QZ_BIND_MEMBER("m_pWarningVerify", engine::Node*, m_pWarningVerify);
    return false;
}

// These handlers are virtual, and a pointer to a virtual member calls the override of the actual
// object. A derived screen therefore only overrides the handler and needs no binding of its own.
engine::SEL_MenuHandler GuildMemberPages::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onMemberCloseClick", GuildMemberPages::onMemberCloseClick);
    QZ_BIND_MENU("onGuildMemberClicked", GuildMemberPages::onGuildMemberClicked);
    QZ_BIND_MENU("onGuildVerifyClicked", GuildMemberPages::onGuildVerifyClicked);
    QZ_BIND_MENU("onActivityGetClicked", GuildMemberPages::onActivityGetClicked);
    QZ_BIND_MENU("onActivityGetAllClicked", GuildMemberPages::onActivityGetAllClicked);
    return nullptr;
}

engine::SEL_ControlHandler GuildMemberPages::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", GuildMemberPages::onCloseClick);
    QZ_BIND_CONTROL("onGuildOrderClicked", GuildMemberPages::onGuildOrderClicked);
    QZ_BIND_CONTROL("onGuildRefuseClicked", GuildMemberPages::onGuildRefuseClicked);
    return nullptr;
}

TableView* GuildMemberPages::getTable(kmGuildPage page) const { return m_tables[slot(page)]; }

engine::MenuItemImage* GuildMemberPages::getTab(kmGuildPage page) const { return m_pTab[slot(page)]; }

kmGuildPage GuildMemberPages::pageOf(TableView* table) const {
    for (int i = 0; i < kPages; ++i)
        if (m_tables[i] == table) return kPageOfSlot[i];
    return kmGuildPageMember;
}

// The list asks with its own pointer, and the answer is whatever showTable last stored for that
// page.
unsigned GuildMemberPages::numberOfCellsInTableView(TableView* table) { return m_rows[slot(pageOf(table))]; }

engine::Size GuildMemberPages::cellSizeForTable(TableView* table) { return m_cellSizes[slot(pageOf(table))]; }

void GuildMemberPages::hideAllAndShowDots(bool logDots) {
    show(m_pCheckNode, false);
    show(m_pActivityNode, false);
    for (engine::Node* container : m_pContainer) show(container, false);
    show(m_pWarningActivity, false);
    show(m_pWarningVerify, false);
    // Undoes an earlier disableRequestTabWithoutOffice. The third tab is never disabled in this
    // class, so it needs no reset here.
    if (m_pTab[0]) m_pTab[0]->setEnabled(true);
    if (m_pTab[1]) m_pTab[1]->setEnabled(true);
    QZ_GuildDataManager* data = QZ_GuildDataManager::getInstance();
    unsigned givers = data->getGuildGetEnergyArray()->count();
    unsigned requests = data->getGuildRequestArray()->count();
    if (logDots) {
        engine::log("Warningnode , getGuildGetEnergyArray %d ", givers);
        engine::log("Warningnode , getGuildRequestArray %d ", requests);
    }
    show(m_pWarningActivity, givers > 0);
    // Position 0 means no office. With 4 requests waiting, a plain member sees no dot and an
    // officer does, whereas the gift dot above ignores the office.
    show(m_pWarningVerify, requests > 0 && data->getGuildOfficalPosition() != 0);
}

// For the request page, slot 1 keeps its selected picture while slots 0 and 2 go back to normal. A
// picture that could not be read is skipped, so the tab is never handed a null frame.
void GuildMemberPages::activateTab(kmGuildPage page) {
    for (int i = 0; i < kPages; ++i)
        if (m_pTab[i] && m_selectedFrames[i]) m_pTab[i]->setNormalSpriteFrame(m_selectedFrames[i]);
    for (int i = 0; i < kPages; ++i)
        if (i != slot(page) && m_pTab[i] && m_normalFrames[i]) m_pTab[i]->setNormalSpriteFrame(m_normalFrames[i]);
}

// A second call for the same page replaces the stored count and size but does not reload the
// existing list. The list is returned so that the caller can do that.
TableView* GuildMemberPages::showTable(kmGuildPage page, unsigned rows, const engine::Size& cellSize) {
    int i = slot(page);
    m_rows[i] = rows;
    m_cellSizes[i] = cellSize;
    if (!m_tables[i]) m_tables[i] = GuildScreenKit::addTable(m_pContainer[i], this, this);
    show(m_pContainer[i], true);
    return m_tables[i];
}

void GuildMemberPages::removeTable(kmGuildPage page) {
    int i = slot(page);
    if (!m_tables[i]) return;
    m_tables[i]->removeFromParentAndCleanup(true);
    // The pointer is not retained and may dangle once the list has left its parent. Null also
    // tells showTable to build a new one.
    m_tables[i] = nullptr;
}

// Call this after hideAllAndShowDots, which enables the request tab again on each redraw.
void GuildMemberPages::disableRequestTabWithoutOffice() {
    if (m_pTab[1] && QZ_GuildDataManager::getInstance()->getGuildOfficalPosition() == 0) m_pTab[1]->setEnabled(false);
}
