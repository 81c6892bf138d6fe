/*
 * Builds the entry row of the drop-down menus, runs their open and close timelines and tests
 * touches around their list area. A close starts in playClose, which puts up a mask, and ends in
 * leave, which clears it. The functions keep no state of their own, so the caller holds the view
 * and the animation manager.
 */
#include "Game/Main/CommandMenuKit.h"

#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"

namespace CommandMenuKit {

engine::ScrollView* buildRow(engine::Node* listArea, engine::Node* sizeNode, const char* rowLayout,
                             engine::Ref* owner) {
    if (!listArea) return nullptr;
    engine::ScrollView* view = engine::ScrollView::create(listArea->getContentSize());
    view->setDirection(engine::ScrollViewDirection::Horizontal);
    listArea->addChild(view);
    view->setTouchPriority(kTouchPriority);
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keepReader(reader);
    if (engine::Node* row = reader->readNodeGraphFromFile(rowLayout, owner)) {
        view->setContainer(row);
        view->setContentSize(sizeNode ? sizeNode->getContentSize() : row->getContentSize());
        row->setPosition(engine::Point(0, 0));
    }
    return view;
}

void playOpen(engine::LayoutAnimationManager* animation) {
    if (animation) {
        animation->clearAnimationCompletedCallback();
        animation->runAnimationsForSequenceNamed("open");
    }
    QZ_Message::sharedQZ_Message()->removeALLMessage();
}

bool playClose(engine::LayoutAnimationManager* animation, engine::Ref* target, engine::SEL_CallFunc done) {
    QZ_Message::sharedQZ_Message()->showMessage(10.0f);
    if (!animation) return false;
    animation->setAnimationCompletedCallback(target, done);
    animation->runAnimationsForSequenceNamed("close");
    // An empty running name means that no timeline started, so the completion callback would never
    // come.
    return !animation->getRunningSequenceName().empty();
}

void leave(engine::Node* menu, engine::LayoutAnimationManager* animation) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (animation) animation->clearAnimationCompletedCallback();
    // Leaving the parent may drop the last reference while a method of the menu is still running.
    // The autoreleased reference puts the destruction off.
    menu->retain();
    menu->autorelease();
    menu->removeFromParentAndCleanup(true);
}

bool closesOnTouch(engine::Node* area, engine::Touch* touch) {
    if (!area || !touch) return false;
    engine::Point p = area->convertToNodeSpace(touch->getLocation());
    engine::Size size = area->getContentSize();
    // The bottom edge is not tested: for a 600 by 200 area (300, -20) counts as inside, while
    // (300, 220) closes.
    if (p.x >= 0 && p.x <= size.width && p.y <= size.height) return false;
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->onCloseCommander();
    return true;
}

}  // namespace CommandMenuKit
