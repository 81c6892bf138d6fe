// A progress timer: shows part of a sprite as a bar or a radial sweep, by a percentage.
#pragma once

#include "engine/Node.h"

namespace engine {

class Sprite;

enum ProgressTimerType {
    kProgressTimerTypeRadial = 0,  // a sweep around the midpoint, clockwise from twelve o'clock
    kProgressTimerTypeBar = 1,     // a rectangle that grows from the midpoint along the change rate
};

// Takes its content size from its sprite and forwards colour and opacity to it (its colour and
// opacity are the sprite's). The percentage is clamped to [0, 100], the midpoint and the bar change
// rate to [0, 1] on each axis. The sprite is held (retained) but is not a child: the timer draws it.
// Anchor (0.5, 0.5).
class ProgressTimer : public Node {
public:
    // None when the sprite is missing.
    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite; }
    void setSprite(Sprite* sprite);

    void setType(ProgressTimerType type) { m_type = type; }
    ProgressTimerType getType() const { return m_type; }
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    // Bar: where the bar starts ((0, y) from the left, (x, 0) from the bottom, 0.5 from the middle).
    // Radial: the centre of the sweep.
    void setMidpoint(const Point& midpoint);
    const Point& getMidpoint() const { return m_midpoint; }
    // Bar: how much each axis follows the percentage ((1, 0) grows horizontally only).
    void setBarChangeRate(const Point& rate);
    const Point& getBarChangeRate() const { return m_barChangeRate; }
    // A radial timer that sweeps counter-clockwise.
    void setReverseProgress(bool reverse) { m_reverseDirection = reverse; }
    void setReverseDirection(bool reverse) { m_reverseDirection = reverse; }
    bool isReverseDirection() const { return m_reverseDirection; }

    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override;
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override;

    // What shows. Bar: the visible part of the content, in content points. Radial: the swept angle in
    // degrees, clockwise (counter-clockwise, negative, when reversed).
    Rect getVisibleRect() const;
    float getSweepAngle() const;

    // In a drawing pass: the visible part of the sprite's picture (the bar's rectangle, or the pie
    // of the sweep from twelve o'clock about the midpoint). Without the picture's pixels, its
    // labelled outline with the visible part filled faintly.
    void draw() override;

private:
    Sprite* m_sprite = nullptr;
    ProgressTimerType m_type = kProgressTimerTypeRadial;
    float m_percentage = 0.0f;
    Point m_midpoint{0.5f, 0.5f};
    Point m_barChangeRate{1.0f, 1.0f};
    bool m_reverseDirection = false;
};

}  // namespace engine
