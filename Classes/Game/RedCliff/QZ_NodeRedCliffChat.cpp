/*
 * Shows a chat line as a speaker's name and a phrase, in labels bound from the layout during
 * init(). The row's size comes from a separate layout node, so a list can measure a row before
 * setInfo() has filled it.
 */
#include "Game/RedCliff/QZ_NodeRedCliffChat.h"

#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeRedCliffChat* QZ_NodeRedCliffChat::create() {
    auto* row = new QZ_NodeRedCliffChat();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeRedCliffChat::~QZ_NodeRedCliffChat() {
    engine::safeRelease(m_nodeSize);
    engine::safeRelease(m_labName);
    engine::safeRelease(m_labChat);
}

bool QZ_NodeRedCliffChat::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeRedCliffChat::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The layout calls this node nodeSize, without the member's prefix, so the string must stay as
    // the layout has it.
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    QZ_BIND_MEMBER("m_labName", engine::LabelTTF*, m_labName);
    QZ_BIND_MEMBER("m_labChat", engine::LabelTTF*, m_labChat);
    return false;
}

engine::SEL_MenuHandler QZ_NodeRedCliffChat::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }
engine::SEL_ControlHandler QZ_NodeRedCliffChat::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

// Writes only the two labels. The node that getNodeSize() measures is not adjusted to the length
// of the phrase.
void QZ_NodeRedCliffChat::setInfo(const std::string& name, const std::string& phrase) {
    GuildScreenKit::setText(m_labName, name);
    GuildScreenKit::setText(m_labChat, phrase);
}

engine::Size QZ_NodeRedCliffChat::getNodeSize() const {
    // Falls back to 0 x 0 when the layout didn't supply the size node.
    return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size(0, 0);
}
