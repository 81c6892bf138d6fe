// One queued broadcast of the banner.
#pragma once

#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// type is the message number it came with. items holds QZ_MessageSpItem objects, and for a notice
// with parameters one entry per parameter: an engine::String for a text, a QZ_MessageSpItem for a
// general or an item.
class QZ_HeadMessage : public engine::Ref {
    QZ_PROPERTY(int, Type)
    QZ_PROPERTY(int, EvolutType)
    QZ_PROPERTY(int, MessageID)

public:
    ENGINE_CREATE_FUNC(QZ_HeadMessage)
    QZ_HeadMessage();
    ~QZ_HeadMessage() override;
    bool init() { return true; }

    engine::Array* getItems() const { return m_items; }

    std::string headText;
    std::string playerName;

private:
    engine::Array* m_items;  // retained
};
