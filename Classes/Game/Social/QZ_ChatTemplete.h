// One chat line template of "xml/description/chat_content.xml".
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"

// The text uses "{" and "}" for the rich-text markup's angle brackets.
class QZ_ChatTemplete {
public:
    QZ_PROPERTY(uint16_t, ChatId)

public:
    virtual ~QZ_ChatTemplete() = default;
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

private:
    std::string m_text;
};
