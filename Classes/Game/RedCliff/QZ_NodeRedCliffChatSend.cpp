/*
 * Builds a tappable phrase row from a layout and hands its chat id to the picker that contains it.
 * init() reads the layout, which fills the bound pointers by name; setInfo() then stores the id
 * and writes the phrase. A tap looks up the node tree for the picker, so the row must sit below
 * one for the tap to do anything.
 */
#include "Game/RedCliff/QZ_NodeRedCliffChatSend.h"

#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/QZ_LayerRedCliffChatSend.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"

QZ_NodeRedCliffChatSend* QZ_NodeRedCliffChatSend::create() {
    auto* row = new QZ_NodeRedCliffChatSend();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeRedCliffChatSend::~QZ_NodeRedCliffChatSend() {
    engine::safeRelease(m_nodeSize);
    engine::safeRelease(m_labChat);
}

bool QZ_NodeRedCliffChatSend::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeRedCliffChatSend::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    QZ_BIND_MEMBER("m_labChat", engine::LabelTTF*, m_labChat);
    return false;
}

engine::SEL_MenuHandler QZ_NodeRedCliffChatSend::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onContentClick", QZ_NodeRedCliffChatSend::onContentClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeRedCliffChatSend::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

// Call it after create(): the label exists only once init() has read the layout. Until then the id
// is 0, and a tap would pass that 0 on.
void QZ_NodeRedCliffChatSend::setInfo(uint32_t chatId, const std::string& phrase) {
    m_chatId = chatId;
    GuildScreenKit::setText(m_labChat, phrase);
}

engine::Size QZ_NodeRedCliffChatSend::getNodeSize() const {
    return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size(0, 0);
}

void QZ_NodeRedCliffChatSend::onContentClick(engine::Ref*) {
    if (auto* picker = engine::findAncestor<QZ_LayerRedCliffChatSend>(this)) picker->onSendClick(m_chatId);
}
