#include "Game/Shop/QZ_LayerCireCleChange.h"

#include <algorithm>
#include <cmath>

#include "Game/Shop/QZ_NodeShopBoxUnit.h"
#include "Game/Shop/QZ_ShopBoxTemplete.h"
#include "Game/UI/QZ_CirlreCell.h"
#include "Game/UI/QZ_LayerWindowEx.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ScissorState.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr float kFlingDecay = 0.8f;
constexpr float kFlingStop = 1.0f;
// A card is shown while it is not behind the ring's middle; the small margin keeps a side card
// whose summed angle stopped a hair past it.
constexpr float kShownDepth = 0.001f;

const char* sidePicture(uint16_t boxID) {
    switch (boxID) {
        case 24001: return "pic_biaoshi_qun.png";
        case 24002: return "pic_biaoshi_shu.png";
        case 24003: return "pic_biaoshi_wei.png";
        case 24004: return "pic_biaoshi_wu.png";
        default: return nullptr;
    }
}
}  // namespace

QZ_LayerCireCleChange* QZ_LayerCireCleChange::creat(const engine::Size& size, int startIndex,
                                                    const std::vector<engine::Node*>& cards, engine::Sprite* left,
                                                    engine::Sprite* right) {
    auto* layer = new QZ_LayerCireCleChange();
    return engine::autoreleasedIfInit(layer, layer->init(size, startIndex, cards, left, right));
}

QZ_LayerCireCleChange::QZ_LayerCireCleChange() {
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(false);
}

QZ_LayerCireCleChange::~QZ_LayerCireCleChange() {
    engine::safeRelease(m_left);
    engine::safeRelease(m_right);
}

bool QZ_LayerCireCleChange::init(const engine::Size& size, int startIndex, const std::vector<engine::Node*>& cards,
                                 engine::Sprite* left, engine::Sprite* right) {
    if (!QZ_LayerWindow::init()) return false;
    setContentSize(size);
    m_count = static_cast<int>(cards.size());
    m_left = left;
    m_right = right;
    engine::safeRetain(m_left);
    engine::safeRetain(m_right);
    m_touchMoved = false;
    m_dragging = false;
    if (m_count == 0) return true;
    m_startIndex = ((startIndex % m_count) + m_count) % m_count;
    m_step = static_cast<float>(2.0 * kPi / m_count);
    m_startAngle = static_cast<float>(-kPi / 2);
    m_radiusX = size.width * 0.5f * 1.8f;
    m_zFactor = m_count / 2 + m_count % 2;
    QZ_CirlreCell* previous = nullptr;
    QZ_CirlreCell* first = nullptr;
    for (int i = 0; i < m_count; ++i) {
        engine::Node* card = cards[static_cast<size_t>((i + m_startIndex) % m_count)];
        QZ_CirlreCell* cell = QZ_CirlreCell::create();
        cell->setContainer(card);
        float angle = i * m_step + m_startAngle;
        cell->setAngle(angle);
        place(cell, angle);
        addChild(cell, cell->getZOrder());
        cell->setVisible(false);
        if (previous) previous->setNextCirle(cell);
        else first = cell;
        previous = cell;
    }
    previous->setNextCirle(first);
    m_current = first;
    sortAllChildren();
    setTouchEnabled(true);
    if (dynamic_cast<QZ_NodeShopBoxUnit*>(getChoose())) {
        enableButtons(getChoose(), true);
        m_current->setVisible(true);
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSideSheet);
    onChangeOver();
    return true;
}

float QZ_LayerCireCleChange::place(QZ_CirlreCell* cell, float angle) {
    const engine::Size& size = getContentSize();
    float x = static_cast<float>(std::cos(static_cast<double>(angle)) * m_radiusX);
    float d = static_cast<float>(std::sin(static_cast<double>(angle)) * m_cirleb);
    cell->setPosition(engine::Point(size.width * 0.5f + x, size.height / 10 * 5));
    cell->setZOrder(static_cast<int>((m_cirleb - d) * 0.5f * m_cirleb) * m_zFactor);
    cell->setScale((m_cirleb - d) / m_cirleb * 0.15f + 0.8f);
    return d;
}

engine::Node* QZ_LayerCireCleChange::getChoose() const { return m_current ? m_current->getContainer() : nullptr; }

void QZ_LayerCireCleChange::enableButtons(engine::Node* card, bool on) {
    if (auto* box = dynamic_cast<QZ_NodeShopBoxUnit*>(card)) box->setTouchEnable(on);
}

void QZ_LayerCireCleChange::moveDis(float dx) {
    if (m_turning) return;
    moveCards(dx);
}

void QZ_LayerCireCleChange::moveCards(float dx) {
    if (dx == 0.0f || !m_current) return;
    m_positive = dx > 0;
    m_tickCount = 0;
    m_turning = true;
    schedule(schedule_selector(QZ_LayerCireCleChange::changeTick), kTickSeconds);
}

void QZ_LayerCireCleChange::changeTick(float) {
    if (!m_current) return;
    m_tickCount += 1;
    float delta = m_step / m_speed;
    if (!m_positive) delta = -delta;
    QZ_CirlreCell* cell = m_current;
    for (int i = 0; i < m_count; ++i, cell = cell->getNextCirle()) {
        float angle = cell->getAngle() + delta;
        float d = place(cell, angle);
        cell->setAngle(angle);
        bool shown = d <= kShownDepth;
        if (cell->isVisible() != shown) cell->setVisible(shown);
        enableButtons(cell->getContainer(), false);
    }
    sortAllChildren();
    if (m_tickCount < m_speed) return;
    QZ_CirlreCell* front = m_current;
    cell = m_current;
    for (int i = 0; i < m_count; ++i, cell = cell->getNextCirle())
        if (cell->getZOrder() >= front->getZOrder()) front = cell;
    m_current = front;
    m_turning = false;
    enableButtons(getChoose(), true);
    onChangeOver();
    unschedule(schedule_selector(QZ_LayerCireCleChange::changeTick));
}

void QZ_LayerCireCleChange::setSideFrame(engine::Sprite* sprite, engine::Node* card) {
    if (!sprite) return;
    auto* box = dynamic_cast<QZ_NodeShopBoxUnit*>(card);
    const char* name = box && box->getBox() ? sidePicture(box->getBox()->getID()) : nullptr;
    if (name)
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            sprite->setDisplayFrame(frame);
    sprite->setFlipX(false);
    sprite->setFlipY(false);
}

// The left picture shows the box before the front one, the right the box after it.
void QZ_LayerCireCleChange::onChangeOver() {
    if (!m_current) return;
    QZ_CirlreCell* before = m_current;
    while (before->getNextCirle() != m_current) before = before->getNextCirle();
    setSideFrame(m_left, before->getContainer());
    setSideFrame(m_right, m_current->getNextCirle()->getContainer());
}

float QZ_LayerCireCleChange::convertDistanceFromPointToInch(float points) const {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    int dpi = engine::Device::getDPI();
    if (dpi <= 0) return 0.0f;
    return points * ((view->getScaleX() + view->getScaleY()) * 0.5f) / dpi;
}

engine::Rect QZ_LayerCireCleChange::getViewRect() const { return QZ_LayerWindowEx::worldRect(this); }

void QZ_LayerCireCleChange::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(),
                                                                              isSwallowsTouches());
}

bool QZ_LayerCireCleChange::holds(engine::Touch* touch) const {
    return std::find(m_touches.begin(), m_touches.end(), touch) != m_touches.end();
}

bool QZ_LayerCireCleChange::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || m_touches.size() >= 3 || m_touchMoved) return false;
    if (!holds(touch)) m_touches.push_back(touch);
    engine::log("QZ_LayerCireCleChange %s", "ccTouchBegan");
    if (m_touches.size() == 1) {
        m_touchPoint = convertTouchToNodeSpace(touch);
        m_touchMoved = false;
        m_dragging = true;
        m_scrollDistance = engine::Point::ZERO;
    } else if (m_touches.size() == 2) {
        engine::Point a = convertTouchToNodeSpace(m_touches[0]);
        engine::Point b = convertTouchToNodeSpace(m_touches[1]);
        m_touchPoint = engine::Point((a.x + b.x) / 2, (a.y + b.y) / 2);
        m_dragging = false;
    }
    return true;
}

// The first move past the threshold only starts the drag; later moves inside the layer turn it.
void QZ_LayerCireCleChange::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!holds(touch) || m_touches.size() != 1 || !m_dragging) return;
    engine::Point now = convertTouchToNodeSpace(touch);
    engine::Point move = now - m_touchPoint;
    if (!m_touchMoved) {
        if (std::fabs(convertDistanceFromPointToInch(move.x)) < kDragInches) return;
        move = engine::Point::ZERO;
    }
    m_touchPoint = now;
    m_touchMoved = true;
    engine::log("QZ_LayerCireCleChange %s", "ccTouchMoved");
    if (getViewRect().containsPoint(touch->getLocation())) {
        move = engine::Point(move.x, 0);
        moveDis(move.x);
        m_scrollDistance = move;
    }
}

void QZ_LayerCireCleChange::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!holds(touch)) return;
    if (m_touches.size() == 1) schedule(schedule_selector(QZ_LayerCireCleChange::deaccelerateScrolling));
    m_touches.erase(std::find(m_touches.begin(), m_touches.end(), touch));
    engine::log("QZ_LayerCireCleChange %s", "ccTouchEnded");
    if (m_touches.empty()) {
        m_dragging = false;
        m_touchMoved = false;
        moveDis(0);
    }
}

void QZ_LayerCireCleChange::ccTouchCancelled(engine::Touch* touch, engine::Event* event) { ccTouchEnded(touch, event); }

void QZ_LayerCireCleChange::deaccelerateScrolling(float) {
    if (m_dragging) {
        unschedule(schedule_selector(QZ_LayerCireCleChange::deaccelerateScrolling));
        return;
    }
    m_scrollDistance = engine::Point(m_scrollDistance.x * kFlingDecay, m_scrollDistance.y * kFlingDecay);
    moveDis(m_scrollDistance.x);
    if (std::fabs(m_scrollDistance.x) <= kFlingStop && std::fabs(m_scrollDistance.y) <= kFlingStop)
        unschedule(schedule_selector(QZ_LayerCireCleChange::deaccelerateScrolling));
}

void QZ_LayerCireCleChange::visit() {
    engine::Rect clip = getViewRect();
    engine::ScissorState::enable();
    engine::Director::getInstance()->getOpenGLView()->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width,
                                                                         clip.size.height);
    QZ_LayerWindow::visit();
    engine::ScissorState::disable();
}

// Leaving stops the tick and the fling. A turn cut short ends where it was going, so the new front
// card's buttons are on when the ring comes back, and a drag whose end the ring will not hear is
// over (else every touch and every draw would wait for it).
void QZ_LayerCireCleChange::onExit() {
    unscheduleAllSelectors();
    while (m_turning && m_current) changeTick(0.0f);
    m_turning = false;
    m_touches.clear();
    m_dragging = false;
    m_touchMoved = false;
    QZ_LayerWindow::onExit();
}
