// One row of the scrolling message list: a background strip holding one line.
#pragma once

#include "engine/Layer.h"

// Layout "ccbfiles/obj_messagelist_unit.ccbi" read without owner; the unit takes its root's size.
class QZ_MessageUnit : public engine::Layer {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_messagelist_unit.ccbi";

    ENGINE_CREATE_FUNC(QZ_MessageUnit)
    ~QZ_MessageUnit() override;
    bool init() override;

    // Does nothing (the layout sizes the strip).
    virtual void setBackgroundSize(const engine::Size& size);
    // Puts the line's layer on the strip, centred by the layer's content size.
    virtual void setMessageDetail(engine::Layer* layer);

private:
    engine::Node* m_root = nullptr;  // retained
};
