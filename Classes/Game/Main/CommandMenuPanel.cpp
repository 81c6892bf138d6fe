/*
 * Runs the life of a drop-down menu on the shared kit. onOpen plays the opening; onClose ends
 * touch handling first and then plays the closing; onCloseComplete removes the window, called by
 * the timeline or directly when none runs.
 */
#include "Game/Main/CommandMenuPanel.h"

#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/TouchDispatcher.h"

CommandMenuPanel::~CommandMenuPanel() { engine::safeRelease(m_pAnimationManager); }

void CommandMenuPanel::onOpen() { CommandMenuKit::playOpen(m_pAnimationManager); }

void CommandMenuPanel::onClose() {
    setTouchEnabled(false);
    if (!CommandMenuKit::playClose(m_pAnimationManager, this, callfunc_selector(CommandMenuPanel::onCloseComplete)))
        onCloseComplete();
}

void CommandMenuPanel::onCloseComplete() { CommandMenuKit::leave(this, m_pAnimationManager); }

void CommandMenuPanel::onExit() {
    // The callback targets this window, so a timeline still running must not report to it once it
    // has left the stage.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

void CommandMenuPanel::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool CommandMenuPanel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return CommandMenuKit::closesOnTouch(getScrollSize(), touch);
}
