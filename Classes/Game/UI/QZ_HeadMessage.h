// One queued broadcast of the banner.
#pragma once

#include <string>

#include "engine/Array.h"
#include "engine/Ref.h"

// type is the message number it came with. items holds QZ_MessageSpItem objects, and for a notice
// with parameters one entry per parameter: an engine::String for a text, a QZ_MessageSpItem for a
// general or an item.
class QZ_HeadMessage : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_HeadMessage)
    QZ_HeadMessage();
    ~QZ_HeadMessage() override;
    bool init() { return true; }

    virtual int getType() const { return m_type; }
    virtual void setType(int v) { m_type = v; }
    virtual int getEvolutType() const { return m_evolutType; }
    virtual void setEvolutType(int v) { m_evolutType = v; }
    virtual int getMessageID() const { return m_messageID; }
    virtual void setMessageID(int v) { m_messageID = v; }

    engine::Array* getItems() const { return m_items; }

    std::string headText;
    std::string playerName;

private:
    int m_type = 0;
    int m_evolutType = 0;
    int m_messageID = 0;
    engine::Array* m_items;  // retained
};
