/*
 * Loads the strip layout and centres a line on it; without the layout the unit still initialises
 * and holds the line itself.
 */
#include "Game/UI/QZ_MessageUnit.h"

#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LayoutAnimationManager.h"

QZ_MessageUnit::~QZ_MessageUnit() { engine::safeRelease(m_root); }

bool QZ_MessageUnit::init() {
    if (!Layer::init()) return false;
    engine::LayoutAnimationManager* timelines = nullptr;
    m_root = QZ_LayoutFile::readInto(this, kLayout, nullptr, timelines);
    engine::safeRelease(timelines);
    if (m_root) {
        m_root->retain();
        setContentSize(m_root->getContentSize());
    }
    return true;
}

void QZ_MessageUnit::setBackgroundSize(const engine::Size&) {}

void QZ_MessageUnit::setMessageDetail(engine::Layer* layer) {
    if (!layer) return;
    engine::Node* holder = m_root ? m_root : this;
    holder->addChild(layer);
    const engine::Size& own = getContentSize();
    const engine::Size& size = layer->getContentSize();
    // The position is the line's lower left corner: a 100 × 14 line on a 300 × 40 strip goes to
    // (100, 13).
    layer->setPosition(engine::Point(own.width / 2 - size.width / 2, own.height / 2 - size.height / 2));
}
