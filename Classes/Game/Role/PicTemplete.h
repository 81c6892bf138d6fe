// One talent portrait of "xml/pic_level.xml".
#pragma once

#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Carries a level with its icon name and picture id; whoever keeps an instance from create() must
// retain it.
class PicTemplete : public engine::Ref {
    QZ_PROPERTY(int, Level)
    QZ_PROPERTY(std::string, IconName)
    QZ_PROPERTY(int, PicId)

public:
    static PicTemplete* create() { return engine::autoreleased(new PicTemplete()); }
};
