// A cell of the game's lists: an empty window with a touch test and selection hooks.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// create()/init() make an empty layer (the window's size). activate, selected and unselected are
// hooks a list calls on its cells; the base does nothing.
class QZ_TableCell : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_TableCell)

    // The world point, converted into the cell's space, lies within its content size (edges included).
    virtual bool checkInTouch(const engine::Point& worldPoint);
    bool checkInTouch(const engine::Touch* touch);
    virtual void activate();
    virtual void selected();
    virtual void unselected();

    bool getIsTouchEnable() const { return m_isTouchEnable; }
    void setIsTouchEnable(bool enable) { m_isTouchEnable = enable; }

protected:
    bool m_isTouchEnable = false;
};
