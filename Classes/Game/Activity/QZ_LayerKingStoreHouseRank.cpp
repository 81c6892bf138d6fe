/*
 * Puts the top list into a scroll view and the player's own row into a separate node, both once
 * during init. The two halves are independent, so either can be absent while the other is shown.
 * Reopening the popup through create is what brings in new ranks.
 */
#include "Game/Activity/QZ_LayerKingStoreHouseRank.h"

#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerKingHouseRankList.h"
#include "Game/Activity/QZ_NodeKingHouseRankUint.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ScrollView.h"

QZ_LayerKingStoreHouseRank* QZ_LayerKingStoreHouseRank::create() {
    auto* popup = new QZ_LayerKingStoreHouseRank();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerKingStoreHouseRank::~QZ_LayerKingStoreHouseRank() {
    engine::safeRelease(m_pScoller);
    engine::safeRelease(selfranknode);
}

bool QZ_LayerKingStoreHouseRank::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    QZ_LayerKingHouseRankList* list = QZ_LayerKingHouseRankList::create();
    // The list is null when there are no top rows, and then no scroll view is made.
    if (list && m_pScoller) {
        engine::Size area = m_pScoller->getContentSize();
        engine::ScrollView* view = engine::ScrollView::create(area, list);
        view->setDirection(engine::ScrollViewDirection::Vertical);
        // Aligns the list's top edge with the top of the area, so the first rank is seen first. An
        // area of 300 with a list of 500 gives y = -200; a list of 120 gives y = 180.
        list->setPosition(engine::Point(0, area.height - list->getContentSize().height));
        m_pScoller->addChild(view);
    }
    p_treaHouse_ranker self;
    // The own row needs both the layout node and a rank entry that the manager could fill in.
    if (selfranknode && QZ_KingTreasuresEventManager::getInstance()->querySelfRankInfo(self))
        if (QZ_NodeKingHouseRankUint* row = QZ_NodeKingHouseRankUint::create(self)) selfranknode->addChild(row);
    onResetWnd();
    return true;
}

bool QZ_LayerKingStoreHouseRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScoller", engine::Node*, m_pScoller);
    QZ_BIND_MEMBER("selfranknode", engine::Node*, selfranknode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerKingStoreHouseRank::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerKingStoreHouseRank::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerKingStoreHouseRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The popup is a child of another node, so it detaches itself here instead of calling popLayer as
// the pushed popups do.
void QZ_LayerKingStoreHouseRank::onCloseClick(engine::Ref*) { removeFromParent(); }
