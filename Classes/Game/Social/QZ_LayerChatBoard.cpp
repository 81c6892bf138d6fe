/*
 * Offers actions on one chat player, whose name and role id are fixed in init: mail and gag go by
 * name, compare and add friend by id. Compare and add friend leave the board open, while gag
 * closes it at once without waiting for a reply. Mail is the longest path: it goes to the main
 * scene, opens the editor there and ends by removing the chat window the board sits in.
 */
#include "Game/Social/QZ_LayerChatBoard.h"

#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Social/ChatIds.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Social/QZ_LayerChatList.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"

QZ_LayerChatBoard* QZ_LayerChatBoard::create(const std::string& name, uint32_t roleId) {
    auto* board = new QZ_LayerChatBoard();
    return engine::autoreleasedIfInit(board, board->init(name, roleId));
}

QZ_LayerChatBoard::~QZ_LayerChatBoard() { engine::safeRelease(m_pRoleName); }

bool QZ_LayerChatBoard::init(const std::string& name, uint32_t roleId) {
    if (!QZ_LayerWindow::init()) return false;
    m_name = name;
    m_roleId = roleId;
    // The backdrop goes in before the layout, so that it lies under the board. The name can be set
    // only after readInto has bound the label.
    QZ_MessageBox3::addBackdrop(this, kBlockerPriority);
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pRoleName) m_pRoleName->setString(name);
    return true;
}

bool QZ_LayerChatBoard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    // These nodes are not kept: they only get the touch priority kButtonPriority, set apart from
    // the backdrop's kBlockerPriority. True is returned even for a node that is no layer, so the
    // name still counts as handled.
    if (memberName == "m_pBtnAdd" || memberName == "m_pBtnSend" || memberName == "m_pBtnCompare" ||
        memberName == "m_pBtnGag" || memberName == "m_pMenuClose") {
        if (auto* layer = dynamic_cast<engine::Layer*>(node)) layer->setTouchPriority(kButtonPriority);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerChatBoard::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerChatBoard::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerChatBoard::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onMailClick", QZ_LayerChatBoard::onMailClick);
    QZ_BIND_CONTROL("onAddFriendClick", QZ_LayerChatBoard::onAddFriendClick);
    QZ_BIND_CONTROL("onCompareClick", QZ_LayerChatBoard::onCompareClick);
    QZ_BIND_CONTROL("onGagClick", QZ_LayerChatBoard::onGagClick);
    return nullptr;
}

void QZ_LayerChatBoard::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerChatBoard::onGagClick(engine::Ref*, unsigned int) {
    QZ_ChatDataManager::getInstance()->cs_gag_one(m_name);
    popLayer(true);
}

void QZ_LayerChatBoard::onCompareClick(engine::Ref*, unsigned int) {
    QZ_TeamData::getInstance()->cs_ger_view_other(m_roleId, 0);
}

void QZ_LayerChatBoard::onAddFriendClick(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage("", kAddWaitSeconds);
    QZ_FriendManager::getInstance()->cs_friend_add(m_roleId);
}

// The main scene (rebuilt when there is none) opens the friend group and asks for the friend list;
// the mail editor for the name goes over its main layer and the chat window goes.
void QZ_LayerChatBoard::onMailClick(engine::Ref*, unsigned int) {
    // Looked up first, while the board still hangs in its old tree; null when no chat window is
    // above it.
    QZ_LayerChatList* chat = engine::findAncestor<QZ_LayerChatList>(this);
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) {
        engine::Scene* scene = QZ_SceneMain::scene();
        engine::Director::getInstance()->replaceScene(scene);
        // Taken from the scene just built, by its tag, so this does not depend on the director
        // having already switched to it.
        main = dynamic_cast<QZ_SceneMain*>(scene->getChildByTag(QZ_SceneMain::kTag));
    }
    QZ_MailEdit* editor = QZ_MailEdit::create(m_name);
    if (main) {
        main->enterLayer(1, 7, false);
        if (auto* layer = dynamic_cast<QZ_LayerMain*>(main->getLayerMain())) {
            // The sub layer is entered before the push, so that the editor ends up above it.
            layer->enterSubLayer(7);
            if (editor) layer->pushLayer(editor, true);
        }
    }
    // Must stay last: the board is a descendant of chat, so this can destroy the board too, and
    // m_name and the other members must not be used after it.
    if (chat) chat->removeFromParentAndCleanup(true);
}
