// The rotating card carousel: cards on a slanted horizontal ellipse, the front one large and on top,
// the ones behind hidden; a drag or a fling turns the ring by one card.
#pragma once

#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Geometry.h"

class QZ_CirlreCell;
namespace engine {
class Sprite;
class Touch;
}  // namespace engine

// Each card is held by a QZ_CirlreCell of the ring; the layer owns the cells. Only the front card
// takes input: box cards (QZ_NodeShopBoxUnit) have their buttons enabled only there and only while
// no turn runs. The layer draws only inside its own world rectangle.
// A start index outside the cards is taken modulo their number; no cards make an empty layer.
// Leaving the scene ends a running turn at its card and forgets a drag in progress.
class QZ_LayerCireCleChange : public QZ_LayerWindow {
public:
    static constexpr float kDepthRadius = 36.0f;
    static constexpr int kTicksPerTurn = 20;
    static constexpr float kTickSeconds = 0.01f;
    static constexpr float kDragInches = 0.5f;
    static constexpr const char* kSideSheet = "pic_divine.plist";

    static QZ_LayerCireCleChange* creat(const engine::Size& size, int startIndex, const std::vector<engine::Node*>& cards,
                                        engine::Sprite* left, engine::Sprite* right);
    QZ_LayerCireCleChange();
    ~QZ_LayerCireCleChange() override;
    using QZ_LayerWindow::init;
    virtual bool init(const engine::Size& size, int startIndex, const std::vector<engine::Node*>& cards,
                      engine::Sprite* left, engine::Sprite* right);

    // The card of the current (front) cell; none without cards.
    engine::Node* getChoose() const;
    QZ_CirlreCell* getCurrentCell() const { return m_current; }
    bool getTouchMoved() const { return m_touchMoved; }
    void setTouchMoved(bool v) { m_touchMoved = v; }
    int getSpeed() const { return m_speed; }
    void setSpeed(int v) { m_speed = v > 0 ? v : 1; }
    float getCirleb() const { return m_cirleb; }
    void setCirleb(float v) { m_cirleb = v; }
    void setIsSwallowsTouches(bool swallows) { setSwallowsTouches(swallows); }
    int getZFactor() const { return m_zFactor; }
    bool isTurning() const { return m_turning; }
    int getCardCount() const { return m_count; }

    // Starts a turn towards the sign of dx unless one runs.
    void moveDis(float dx);
    void moveCards(float dx);
    float convertDistanceFromPointToInch(float points) const;
    engine::Rect getViewRect() const;

    void changeTick(float dt);
    void deaccelerateScrolling(float dt);
    void onChangeOver();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void visit() override;
    void onExit() override;

private:
    // Places the cell at the angle (position, z-order, scale); the depth d.
    float place(QZ_CirlreCell* cell, float angle);
    void enableButtons(engine::Node* card, bool on);
    bool holds(engine::Touch* touch) const;
    void setSideFrame(engine::Sprite* sprite, engine::Node* card);

    int m_count = 0;
    int m_startIndex = 0;
    float m_step = 0.0f;
    float m_startAngle = 0.0f;
    float m_radiusX = 0.0f;
    float m_cirleb = kDepthRadius;
    int m_zFactor = 1;
    int m_speed = kTicksPerTurn;
    bool m_turning = false;
    float m_tickCount = 0.0f;
    bool m_positive = true;
    bool m_touchMoved = false;
    bool m_dragging = false;
    engine::Point m_touchPoint;
    engine::Point m_scrollDistance;
    std::vector<engine::Touch*> m_touches;  // held, not owned (the dispatcher's)
    QZ_CirlreCell* m_current = nullptr;     // a child
    engine::Sprite* m_left = nullptr;       // retained
    engine::Sprite* m_right = nullptr;      // retained
};
