// One step of the guided tutorial, a row of "xml/tutorial/tutorial.xml".
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TagID is the tag of the screen node the step points at (below 2000 a pointer, from 2000 a
// story dialog); PrevTypeID the step that must be passed first; IsShow 1 shows the skip button.
// RoleLevel, GerNum and NextTypeID are kept, not used.
class QZ_TutorialTemplete : public engine::Ref {
public:
    static QZ_TutorialTemplete* create() { return engine::autoreleased(new QZ_TutorialTemplete()); }

    QZ_PROPERTY(int32_t, TypeID)
    QZ_PROPERTY(int32_t, Type)
    QZ_PROPERTY(int32_t, TagID)
    QZ_PROPERTY(int32_t, RoleLevel)
    QZ_PROPERTY(int32_t, GerNum)
    QZ_PROPERTY(int32_t, NextTypeID)
    QZ_PROPERTY(int32_t, PrevTypeID)
    QZ_PROPERTY(int32_t, IsShow)

public:
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

private:
    std::string m_text;
};
