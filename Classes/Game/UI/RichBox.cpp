#include "Game/UI/RichBox.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/ScissorState.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

bool RichBox::init() {
    if (!engine::Layer::init()) return false;
    m_container = engine::Node::create();
    m_container->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_container->setPosition(engine::Point(0.0f, 0.0f));
    addChild(m_container);
    m_maxScroll = 0.0f;
    m_scrollSpeed = 0.0f;
    m_scrollDecayRatio = kDefaultDecayRatio;
    setTouchPriority(kTouchPriority);
    return true;
}

void RichBox::reparse() {
    m_parser.reParse();
    resetUi();
}

void RichBox::initWithString(const std::string& markup) {
    m_parser.parseRbf(markup);
    resetUi();
}

// Every row's height plus the row space, the last row's included.
float RichBox::calculateRealHeight() const {
    const sRbfContent& c = m_parser.getRbfContent();
    float h = 0.0f;
    for (const srbRowElement& row : m_parser.getRowElement()) h += static_cast<float>(row.height) + c.rowSpace;
    return h;
}

// The width of a row's runs; 0 for an index that is not a row.
float RichBox::calculateRealWidth(int rowIndex) const {
    const auto& rows = m_parser.getRowElement();
    if (rowIndex < 0 || static_cast<size_t>(rowIndex) >= rows.size()) return 0.0f;
    float w = 0.0f;
    for (const sRbText& t : rows[rowIndex].texts) w += t.size.width;
    return w;
}

// Moves the labels up by dy, kept within 0 .. the maximum scroll; true while strictly inside.
bool RichBox::contentMove(float dy) {
    float y = m_container->getPositionY() + dy;
    if (y < 0.0f) y = 0.0f;
    if (y > m_maxScroll) y = m_maxScroll;
    m_container->setPositionY(y);
    return y > 0.0f && y < m_maxScroll;
}

// Sizes the box from its content, enables touch scrolling when the height is locked, and makes
// the labels again from the top.
void RichBox::resetUi() {
    const sRbfContent& c = m_parser.getRbfContent();
    m_maxScroll = 0.0f;
    if (c.isLockHeight) {
        setContentSize(engine::Size(c.lockWidth, c.lockHeight));
        float over = calculateRealHeight() - c.lockHeight;
        m_maxScroll = over > 0.0f ? over : 0.0f;
        setTouchEnabled(true);
    } else {
        setContentSize(engine::Size(c.lockWidth, calculateRealHeight()));
        setTouchEnabled(false);
    }
    m_container->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_container->setPosition(engine::Point(0.0f, 0.0f));
    clearCache();
    generateUi();
}

void RichBox::clearCache() { m_container->removeAllChildrenWithCleanup(true); }

// One label per run with text, its top-left corner placed from the box's top down, rows aligned
// left, centred or right within lockWidth and runs placed top, middle or bottom in their row.
void RichBox::generateUi() {
    const sRbfContent& c = m_parser.getRbfContent();
    float y = getContentSize().height;
    for (size_t i = 0; i < m_parser.getRowElement().size(); ++i) {
        const srbRowElement& row = m_parser.getRowElement()[i];
        float rowWidth = calculateRealWidth(static_cast<int>(i));
        float x = 0.0f;
        if (row.hAlign == 1) x = (c.lockWidth - rowWidth) / 2.0f;
        else if (row.hAlign == 2) x = c.lockWidth - rowWidth;
        const float rowHeight = static_cast<float>(row.height);
        for (const sRbText& run : row.texts) {
            if (run.type != sRbText::kTypeText) continue;
            if (!run.text.empty()) {
                engine::LabelTTF* label = engine::LabelTTF::create(run.text, run.fontName, run.fontSize,
                                                                   engine::Size::ZERO, engine::TextAlignment::Left);
                label->setColor(engine::Color3B(static_cast<uint8_t>(run.color >> 16), static_cast<uint8_t>(run.color >> 8),
                                                static_cast<uint8_t>(run.color)));
                label->setOpacity(static_cast<uint8_t>(run.color >> 24));
                label->setAnchorPoint(engine::Point(0.0f, 1.0f));
                float yy = y;
                if (run.vAlign == 1) yy = y - (rowHeight - run.size.height) / 2.0f;
                else if (run.vAlign != 0) yy = y - (rowHeight - run.size.height);
                label->setPosition(engine::Point(x, std::trunc(yy)));
                m_container->addChild(label);
            }
            x += run.size.width;
        }
        y -= rowHeight + c.rowSpace;
    }
}

engine::Rect RichBox::worldRect() const {
    float sx = 1.0f;
    float sy = 1.0f;
    for (const engine::Node* n = this; n; n = n->getParent()) {
        sx *= n->getScaleX();
        sy *= n->getScaleY();
    }
    engine::Point origin = convertToWorldSpace(engine::Point(0.0f, 0.0f));
    return engine::Rect(origin.x, origin.y, getContentSize().width * sx, getContentSize().height * sy);
}

// A locked box clips itself and its labels to its world rectangle, inside any clipping in force.
void RichBox::visit() {
    if (!isVisible()) return;
    if (!m_parser.getRbfContent().isLockHeight) {
        engine::Layer::visit();
        return;
    }
    engine::ScissorState::push(worldRect());
    engine::Layer::visit();
    engine::ScissorState::pop();
}

void RichBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool RichBox::canScroll() const { return m_parser.getRbfContent().isLockHeight && m_maxScroll > 0.0f; }

// Claims touch 0 when it starts inside the visible box, stopping the inertia.
bool RichBox::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!canScroll() || touch->getID() != 0) return false;
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    if (!worldRect().containsPoint(touch->getLocation())) return false;
    unschedule(schedule_selector(RichBox::scrollTick));
    return true;
}

void RichBox::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!canScroll() || touch->getID() != 0) return;
    float dy = touch->getLocation().y - touch->getPreviousLocation().y;
    contentMove(dy);
    m_scrollSpeed = dy * kDragFactor;
}

void RichBox::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!canScroll() || touch->getID() != 0) return;
    schedule(schedule_selector(RichBox::scrollTick), 0.0f);
}

// Speed decays by the ratio each frame; the tick stops itself below 2 points a frame (reaching
// an end of the range does not stop it).
void RichBox::scrollTick(float) {
    m_scrollSpeed *= m_scrollDecayRatio;
    contentMove(m_scrollSpeed);
    if (m_scrollSpeed > -kStopSpeed && m_scrollSpeed < kStopSpeed) unschedule(schedule_selector(RichBox::scrollTick));
}
