/*
 * Hit-tests touches in the cell's own space, a null touch being a miss, and leaves the three
 * selection hooks empty for subclasses to override.
 */
#include "Game/UI/QZ_TableCell.h"

#include "engine/Touch.h"

bool QZ_TableCell::checkInTouch(const engine::Point& worldPoint) {
    engine::Point p = convertToNodeSpace(worldPoint);
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= m_contentSize.width && p.y <= m_contentSize.height;
}

bool QZ_TableCell::checkInTouch(const engine::Touch* touch) { return touch && checkInTouch(touch->getLocation()); }

void QZ_TableCell::activate() {}

void QZ_TableCell::selected() {}

void QZ_TableCell::unselected() {}
