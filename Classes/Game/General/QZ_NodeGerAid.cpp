#include "Game/General/QZ_NodeGerAid.h"

#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/EnclosingScreen.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

QZ_NodeGerAid* QZ_NodeGerAid::createType(uint16_t gerTypeID) {
    QZ_NodeGerAid* node = new QZ_NodeGerAid();
    return engine::autoreleasedIfInit(node, node->initType(gerTypeID));
}

bool QZ_NodeGerAid::initType(uint16_t gerTypeID) {
    if (!engine::Node::init()) return false;
    m_gerType = gerTypeID;
    setContentSize(engine::Size(kSize, kSize));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (QZ_NodeGer* head = QZ_NodeGer::create(gerTypeID, 0, 0)) {
        head->setPosition(engine::Point(kSize / 2, kSize / 2));
        addChild(head);
    }
    engine::MenuItem* item = engine::MenuItem::create(this, menu_selector(QZ_NodeGerAid::onIconClick));
    item->setContentSize(engine::Size(kSize, kSize));
    item->setPosition(engine::Point(kSize / 2, kSize / 2));
    m_menu = engine::Menu::createWithItem(item);
    m_menu->setPosition(engine::Point(0, 0));
    m_menu->setEnabled(false);
    addChild(m_menu);
    return true;
}

void QZ_NodeGerAid::setMenuTouch(bool on) {
    m_touch = on;
    if (m_menu) m_menu->setEnabled(on);
}

void QZ_NodeGerAid::onIconClick(engine::Ref*) {
    if (m_type != kTypeRune) return;
    if (QZ_LayerRuneMain* runes = enclosingScreen<QZ_LayerRuneMain>(this)) runes->moveToIndex(m_index);
}
