#include "Game/General/QZ_NodeGerAid.h"

#include "Game/Arena/QZ_LayerArenaMain.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

QZ_NodeGerAid* QZ_NodeGerAid::create(uint64_t data, uint8_t type, bool) {
    auto* head = new QZ_NodeGerAid();
    head->m_data = data;
    head->m_type = type;
    if (GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(data)) head->m_typeID = ger->getGerTypeID();
    return engine::autoreleasedIfInit(head, head->initHead());
}

QZ_NodeGerAid* QZ_NodeGerAid::createType(uint16_t typeID) {
    auto* head = new QZ_NodeGerAid();
    head->m_typeID = typeID;
    return engine::autoreleasedIfInit(head, head->initHead());
}

// A head-sized button centred on the node, over a hidden selection frame. The button does not
// swallow, so a strip of heads still scrolls under the finger.
bool QZ_NodeGerAid::initHead() {
    if (!init()) return false;
    setContentSize(engine::Size(kSize, kSize));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_frame = engine::Sprite::create();
    m_frame->setContentSize(getContentSize());
    m_frame->setPosition(kSize / 2, kSize / 2);
    m_frame->setVisible(false);
    addChild(m_frame);
    engine::MenuItem* item = engine::MenuItem::create(this, menu_selector(QZ_NodeGerAid::onIconClick));
    item->setContentSize(getContentSize());
    item->setPosition(kSize / 2, kSize / 2);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(engine::Point::ZERO);
    menu->setSwallowsTouches(false);
    addChild(menu);
    return true;
}

void QZ_NodeGerAid::setIsSelect(bool selected) {
    m_selected = selected;
    if (m_frame) m_frame->setVisible(selected);
}

void QZ_NodeGerAid::onIconClick(engine::Ref*) {
    if (m_type != kTypeArena) return;  // TODO: the other types' taps
    engine::Node* holder = getParent();
    for (engine::Node* n = holder; n; n = n->getParent()) {
        if (auto* arena = dynamic_cast<QZ_LayerArenaMain*>(n)) {
            arena->moveToIndex(holder->getTag());
            return;
        }
    }
    engine::log("QZ_NodeGerAid::onIconClick no arena screen above the head");
}
