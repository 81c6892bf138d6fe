#include "Game/Login/QZ_LoginNotice.h"

#include "Common/QZ_SDKPlatform.h"
#include "Game/Login/QZ_LayerIdentify.h"
#include "Game/Login/QZ_PublicNoticeData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/RichBox.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

engine::Scene* QZ_LoginNotice::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (QZ_LoginNotice* notice = create()) scene->addChild(notice);
    return scene;
}

QZ_LoginNotice::QZ_LoginNotice() { setWndccb(kLayout); }

QZ_LoginNotice::~QZ_LoginNotice() {
    engine::safeRelease(m_titleBox);
    engine::safeRelease(m_contentBox);
    engine::safeRelease(m_pContent);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pTopUp);
    engine::safeRelease(m_pTopDown);
    engine::safeRelease(m_pNoticeUp);
    engine::safeRelease(m_pNoticeDown);
}

bool QZ_LoginNotice::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    QZ_BIND_MEMBER("Content", engine::Node*, m_pContent);
    QZ_BIND_MEMBER("Title", engine::Node*, m_pTitle);
    QZ_BIND_MEMBER("m_pTopUp", engine::Sprite*, m_pTopUp);
    QZ_BIND_MEMBER("m_pTopDown", engine::Sprite*, m_pTopDown);
    QZ_BIND_MEMBER("m_pNoticeUp", engine::Sprite*, m_pNoticeUp);
    QZ_BIND_MEMBER("m_pNoticeDown", engine::Sprite*, m_pNoticeDown);
    return false;
}

engine::SEL_MenuHandler QZ_LoginNotice::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LoginNotice::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onClickEnterGame", QZ_LoginNotice::onClickEnterGame);
    return nullptr;
}

void QZ_LoginNotice::onInitDidFinish() {
    QZ_LayerWindowEx::onInitDidFinish();
    m_titleBox = RichBox::create();
    m_contentBox = RichBox::create();
    engine::safeRetain(m_titleBox);
    engine::safeRetain(m_contentBox);
    if (m_pTitle && m_titleBox) m_pTitle->addChild(m_titleBox);
    if (m_pContent && m_contentBox) m_pContent->addChild(m_contentBox);
    QZ_SDKPlatform::playLobbyMusic();
    uint8_t state = QZ_RoleData::getInstance()->getNameIdentifyState();
    engine::log("name identify state %d", state);
    if (state == 0)
        if (QZ_LayerIdentify* identify = QZ_LayerIdentify::create()) pushLayer(identify, false);
}

void QZ_LoginNotice::fill(RichBox* box, engine::Node* container, const std::string& text, engine::Sprite* up,
                          engine::Sprite* down) {
    if (!box) return;
    engine::Size size = container ? container->getContentSize() : engine::Size();
    sRbfContent& content = box->getRbContent();
    content.text = text;
    content.lockWidth = size.width;
    content.lockHeight = size.height;
    box->reparse();
    bool more = box->calculateRealHeight() > size.height;
    if (down) down->setVisible(more);
    if (up) up->setVisible(more);
}

void QZ_LoginNotice::onResetWnd() {
    QZ_PublicNoticeData* notices = QZ_PublicNoticeData::getInstance();
    fill(m_contentBox, m_pContent, notices->getContentNotice(), m_pNoticeUp, m_pNoticeDown);
    fill(m_titleBox, m_pTitle, notices->getTopNotice(), m_pTopUp, m_pTopDown);
}

void QZ_LoginNotice::onExit() {
    engine::log("onExit LoginNoticeLayer 1");
    QZ_LayerWindowEx::onExit();
    engine::log("onExit LoginNoticeLayer 2");
}

// The notice leaves its parent at once and goes at the end of the frame; the main scene takes the
// running scene's place at the frame's scene step.
void QZ_LoginNotice::onClickEnterGame(engine::Ref*, unsigned int) {
    if (m_entered) return;
    m_entered = true;
    engine::log("onClickEnterGame start");
    if (m_titleBox) m_titleBox->removeFromParentAndCleanup(true);
    if (m_contentBox) m_contentBox->removeFromParentAndCleanup(true);
    closeDeferred();
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
}
