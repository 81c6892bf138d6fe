/*
 * Builds the card from two layouts and lets the caller set its texts. init first reads the card's
 * own layout, with the card as owner so that its named nodes are bound to the members, then reads
 * the platform's background into the bound m_pFile. That order matters, since m_pFile is null
 * before the first read.
 */
#include "Common/QZ_LayerWebChatInvite.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_SDKFactory.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerWebChatInvite::~QZ_LayerWebChatInvite() {
    engine::safeRelease(m_pLabelDetail);
    engine::safeRelease(m_pFile);
    engine::safeRelease(m_pInviteCode);
    engine::safeRelease(m_pLabelVersion);
}

bool QZ_LayerWebChatInvite::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The background is a plain read: its members are not this card's.
    std::string background = QZ_SDKFactory::getInstance()->getSDKPlatform()->getBackGround();
    // Without the node or a background name the card just has no background; init still succeeds.
    if (m_pFile && !background.empty()) QZ_LayoutFile::readInto(m_pFile, background, nullptr);
    if (m_pLabelVersion) m_pLabelVersion->setString(PlatformHelper::getVervion());
    return true;
}

bool QZ_LayerWebChatInvite::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelDetail", engine::LabelTTF*, m_pLabelDetail);
    QZ_BIND_MEMBER("m_pFile", engine::Node*, m_pFile);
    QZ_BIND_MEMBER("m_pInviteCode", engine::LabelTTF*, m_pInviteCode);
    QZ_BIND_MEMBER("m_pLabelVersion", engine::LabelTTF*, m_pLabelVersion);
    return false;
}

// Call after init: before the label is bound the code is dropped, not kept for later.
void QZ_LayerWebChatInvite::setInviteCode(const std::string& code) {
    if (m_pInviteCode) m_pInviteCode->setString(code);
}

void QZ_LayerWebChatInvite::setTextDetail(const std::string& text) {
    if (m_pLabelDetail) m_pLabelDetail->setString(text);
}
