/*
 * Opens the popup from its layout and puts a vertically scrolling rank list into the layout's
 * numbered area.
 */
#include "Game/Activity/QZ_LayerFireCrackerRank.h"

#include "Game/Activity/QZ_LayerFireCrackerRankList.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ScrollView.h"

QZ_LayerFireCrackerRank* QZ_LayerFireCrackerRank::create() {
    auto* popup = new QZ_LayerFireCrackerRank();
    return engine::autoreleasedIfInit(popup, popup->init());
}

bool QZ_LayerFireCrackerRank::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Without this area, or if the list cannot be made, the popup still opens, only without rows.
    engine::Node* area = getItem(1);
    QZ_LayerFireCrackerRankList* list = area ? QZ_LayerFireCrackerRankList::create() : nullptr;
    if (list) {
        engine::Size size = area->getContentSize();
        engine::ScrollView* view = engine::ScrollView::create(size, list);
        view->setDirection(engine::ScrollViewDirection::Vertical);
        // Lines the top of the list up with the top of the view: an area 300 high and a list 800
        // high give y = -500, so the first ranks show and the rest lies below.
        list->setPosition(engine::Point(0, size.height - list->getContentSize().height));
        area->addChild(view);
    }
    return true;
}

engine::SEL_MenuHandler QZ_LayerFireCrackerRank::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerFireCrackerRank::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerFireCrackerRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerFireCrackerRank::onCloseClick(engine::Ref*) { removeFromParent(); }
