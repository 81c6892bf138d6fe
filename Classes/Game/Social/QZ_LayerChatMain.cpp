/*
 * Keeps a small button floating over the scene that can be dragged about and opens the world chat
 * when tapped. A touch is claimed in ccTouchBegan, marked as a drag in ccTouchMoved, and on
 * release either opens the chat or not before the button slides to an edge. Separately, a pushed
 * message sets m_newMessage, and onResetWnd turns that flag into the blinking or the resting
 * timeline.
 */
#include "Game/Social/QZ_LayerChatMain.h"

#include <cmath>

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Social/ChatIds.h"
#include "Game/Social/QZ_LayerChatList.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

QZ_LayerChatMain* QZ_LayerChatMain::create() {
    auto* button = new QZ_LayerChatMain();
    return engine::autoreleasedIfInit(button, button->init());
}

QZ_LayerChatMain::QZ_LayerChatMain() {
    SocketManager::getInstance()->registerResponseObject(
        ChatIds::kTalkPush, callfuncND_selector(QZ_LayerChatMain::onServerMsgRecv), this);
}

QZ_LayerChatMain::~QZ_LayerChatMain() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The animation manager is counted and may outlive the button, so its callback into the button
    // is removed before the reference is given back.
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pSprite);
    engine::safeRelease(scroller);
}

bool QZ_LayerChatMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    m_winSize = engine::Director::getInstance()->getWinSize();
    m_root = QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    setTouchEnabled(true);
    if (m_root && m_pSprite) {
        engine::Size face = m_pSprite->getContentSize();
        // The root's position is taken as the centre of the face, here and in snapTarget. In a 960
        // x 640 window an 80 x 60 face starts at (920, 610), flush with the top right corner.
        m_root->setPosition(engine::Point(m_winSize.width - face.width / 2, m_winSize.height - face.height / 2));
    }
    onResetWnd();
    return true;
}

bool QZ_LayerChatMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pSprite", engine::Sprite*, m_pSprite);
    QZ_BIND_MEMBER("scroller", engine::Menu*, scroller);
    return false;
}

void QZ_LayerChatMain::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Returning false leaves the touch to whatever lies below. Only siblings with a strictly higher
// z-order block the button, and a touch exactly on the border of the face misses. A claimed touch
// guarantees m_root and m_pSprite, which is why ccTouchMoved uses m_root untested.
bool QZ_LayerChatMain::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running && running->getChildByTag(kChatTag)) return false;
    if (engine::Node* parent = getParent())
        for (engine::Ref* o : *parent->getChildren())
            if (o != this && static_cast<engine::Node*>(o)->getZOrder() > getZOrder()) return false;
    if (!m_pSprite || !m_root) return false;
    engine::Point at = m_pSprite->convertTouchToNodeSpace(touch);
    engine::Size face = m_pSprite->getContentSize();
    if (!(at.x > 0 && at.x < face.width && at.y > 0 && at.y < face.height)) return false;
    m_moved = false;
    m_touchStart = touch->getLocation();
    return true;
}

// Moves with the touch. A drag is a step of more than 3 points, or a touch now more than 3 points
// from where it began (slow drags of small steps count too).
void QZ_LayerChatMain::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    engine::Point delta = touch->getDelta();
    m_root->setPosition(m_root->getPosition() + delta);
    engine::Point away = touch->getLocation() - m_touchStart;
    // Two steps of 2 points to the right pass the first test but end 4 points from the start, so
    // they count as a drag. Once set, m_moved stays set for this touch, even if the finger returns
    // to where it began.
    if (std::fabs(delta.x) > kMoveThreshold || std::fabs(delta.y) > kMoveThreshold ||
        std::fabs(away.x) > kMoveThreshold || std::fabs(away.y) > kMoveThreshold)
        m_moved = true;
}

void QZ_LayerChatMain::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!m_moved) onChatClick();
    if (!m_root || !m_pSprite) return;
    engine::Point target = snapTarget(m_root->getPosition() + touch->getDelta(), m_pSprite->getContentSize(), m_winSize);
    m_root->runAction(engine::MoveTo::create(kSnapSeconds, target));
}

// The smallest of the four distances picks the edge; on a tie the order is left, right, bottom,
// top. The other coordinate is clamped so the whole face stays inside. With a 960 x 640 window and
// an 80 x 60 face, (100, 300) goes to (40, 300), while (930, 10) is nearest the bottom and goes to
// (920, 30). Past an edge the distance is negative, so that edge wins.
engine::Point QZ_LayerChatMain::snapTarget(const engine::Point& p, const engine::Size& face, const engine::Size& win) {
    float left = p.x, right = win.width - p.x, bottom = p.y, top = win.height - p.y;
    float hw = face.width / 2, hh = face.height / 2;
    float y = p.y < hh ? hh : (top < hh ? win.height - hh : p.y);
    float x = p.x < hw ? hw : (right < hw ? win.width - hw : p.x);
    if (left <= right && left <= bottom && left <= top) return engine::Point(hw, y);
    if (right <= bottom && right <= top) return engine::Point(win.width - hw, y);
    if (bottom <= top) return engine::Point(x, hh);
    return engine::Point(x, win.height - hh);
}

void QZ_LayerChatMain::onChatClick() {
    // The flag is cleared before the refresh, otherwise onResetWnd would start the blinking again.
    m_newMessage = false;
    onResetWnd();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    // The tag is how ccTouchBegan and onServerMsgRecv see that the chat is open, so the window
    // must be added under kChatTag.
    if (QZ_LayerChatList* chat = QZ_LayerChatList::create(ChatIds::kWorld)) running->addChild(chat, kChatZOrder, kChatTag);
}

void QZ_LayerChatMain::onResetWnd() {
    if (m_newMessage) onRecieveMessage();
    else onNoMessage();
}

void QZ_LayerChatMain::onRecieveMessage() {
    if (!m_animation) return;
    m_animation->runAnimationsForSequenceNamed("active");
    // At the end of the timeline dirty leads back to onResetWnd, which plays "active" again while
    // m_newMessage is set. This is what makes the blinking repeat.
    m_animation->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerChatMain::dirty));
}

void QZ_LayerChatMain::onNoMessage() {
    if (!m_animation) return;
    m_animation->runAnimationsForSequenceNamed("noactive");
    m_animation->clearAnimationCompletedCallback();
}

void QZ_LayerChatMain::onExit() {
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

// 12603 (the chat manager stores it): while no chat window is open the button blinks.
void QZ_LayerChatMain::onServerMsgRecv(engine::Node*, void*) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // With the chat open the flag stays as it is, so messages listed there do not leave the button
    // blinking after it closes.
    if (running && running->getChildByTag(kChatTag)) return;
    m_newMessage = true;
    dirty();
}
