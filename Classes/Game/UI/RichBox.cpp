#include "Game/UI/RichBox.h"

#include "engine/LabelTTF.h"
#include "engine/TextMetrics.h"

bool RichBox::init() {
    if (!Layer::init()) return false;
    m_label = engine::LabelTTF::create("", m_content.fontName.c_str(), kFontSize);
    if (!m_label) return false;
    m_label->setAnchorPoint(engine::Point(0, 1));
    addChild(m_label);
    return true;
}

// TODO: the markup; the stand-in shows the text as it is.
void RichBox::reparse() {
    float height = m_content.isLockHeight ? m_content.lockHeight : calculateRealHeight();
    setContentSize(engine::Size(m_content.lockWidth, height));
    m_label->setDimensions(engine::Size(m_content.lockWidth, 0));
    m_label->setString(m_content.text.c_str());
    m_label->setPosition(engine::Point(0, height));
}

float RichBox::calculateRealHeight() const {
    return engine::TextMetrics::measure(m_content.text, kFontSize, engine::Size(m_content.lockWidth, 0)).height;
}
