// The window of the scrolling message list: its units rise one after another from below the screen
// to stack under 70 % of its height, stay, and leave upwards in the same order.
#pragma once

#include "engine/Layer.h"

// Units are its children tagged 0, 1, 2 ... in list order (one more child, the backdrop, has no
// tag). With W, H the window size and d the delay, unit i waits i × d, moves from below the screen
// to its row in d, waits d, then waits (n − 1) × d + 1.5 s and moves above the screen in d. When
// the last unit has left, a parent that is a QZ_MsgListDelegate hears onListRemoved() and the list
// stops its actions and removes itself.
class QZ_MessageListWnd : public engine::Layer {
public:
    static constexpr float kDefaultDelay = 0.2f;
    static constexpr float kStaySeconds = 1.5f;

    ENGINE_CREATE_FUNC(QZ_MessageListWnd)
    bool init() override;

    virtual float getDelayTime() const { return m_delay; }
    virtual void setDelayTime(float seconds) { m_delay = seconds; }
    // Places the units below the screen and starts their moves; nothing without children.
    void show();
    // Over the children: the largest width and the sum of (height + spacing); (0, 0) without any.
    void executeContentSizeWithChild(float spacing, engine::Size& size) const;
    int getUnitCount() const { return m_count; }
    float getListHeight() const { return m_height; }

private:
    void onUnitReached(engine::Node* unit);
    void onMoveOut(engine::Node* unit);

    float m_delay = kDefaultDelay;
    int m_count = 0;
    float m_height = 0.0f;
};
