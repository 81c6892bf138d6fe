/*
 * Shows a picture chosen by peri id: init reads the layout and hides the sprites, then showPeriPic
 * reveals one.
 */
#include "Game/Dungeon/QZ_NodePeri.h"

#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Sprite.h"

QZ_NodePeri* QZ_NodePeri::create() {
    auto* node = new QZ_NodePeri();
    return engine::autoreleasedIfInit(node, node->init());
}

QZ_NodePeri::~QZ_NodePeri() { QZ_RELEASE_MEMBER_ARRAY(m_pSpritePeri); }

bool QZ_NodePeri::init() {
    if (!QZ_LayerWindow::init()) return false;
    // layoutFile is virtual and is called after construction, so a subclass can supply another
    // layout.
    QZ_LayoutFile::readInto(this, layoutFile(), this);
    onResetWnd();
    return true;
}

bool QZ_NodePeri::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // Numbering starts at 1, so "m_pSpritePeri1" lands in index 0.
    QZ_BIND_MEMBER_ARRAY("m_pSpritePeri%d", engine::Sprite*, m_pSpritePeri, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodePeri::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }
engine::SEL_ControlHandler QZ_NodePeri::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_NodePeri::onResetWnd() {
    for (engine::Sprite* s : m_pSpritePeri)
        if (s) s->setVisible(false);
}

// 10001 the first sprite, 10002 the third, 10003 the second.
int QZ_NodePeri::spriteOf(int id) const {
    switch (id) {
        case 10001: return 0;
        case 10002: return 2;
        case 10003: return 1;
        default: return -1;
    }
}

void QZ_NodePeri::showPeriPic(int id) {
    int k = spriteOf(id);
    // An unknown id returns before m_shown changes. For 10002 the index is 2, which is
    // "m_pSpritePeri3"; the id is noted even if that sprite is not bound.
    if (k < 0) return;
    m_shown = id;
    if (m_pSpritePeri[k]) m_pSpritePeri[k]->setVisible(true);
}
