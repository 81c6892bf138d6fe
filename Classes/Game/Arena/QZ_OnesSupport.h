// A player of the cross-server contest that can be supported, with the support placed on him.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

class ReplyReader;

class QZ_OnesSupport : public engine::Ref {
public:
    // u32 role id, string name, u8 male (1; any other value female), u16 level, u64 fight power,
    // u64 price (total support), u8 title, u16 server id; what a cut record did not carry reads 0.
    static QZ_OnesSupport* create(ReplyReader& reader);
    static QZ_OnesSupport* create() { return engine::autoreleased(new QZ_OnesSupport()); }

    virtual uint32_t getRoleID() const { return m_roleID; }
    virtual void setRoleID(uint32_t id) { m_roleID = id; }
    virtual bool getIsMale() const { return m_isMale; }
    virtual void setIsMale(bool male) { m_isMale = male; }
    virtual uint16_t getLevel() const { return m_level; }
    virtual void setLevel(uint16_t level) { m_level = level; }
    virtual uint64_t getFightPower() const { return m_fightPower; }
    virtual void setFightPower(uint64_t power) { m_fightPower = power; }
    virtual uint64_t getPrice() const { return m_price; }
    virtual void setPrice(uint64_t price) { m_price = price; }
    virtual uint8_t getTitle() const { return m_title; }
    virtual void setTitle(uint8_t title) { m_title = title; }
    virtual uint16_t getServerId() const { return m_serverId; }
    virtual void setServerId(uint16_t id) { m_serverId = id; }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    static constexpr uint32_t kMinBytes = 4 + 2 + 1 + 2 + 8 + 8 + 1 + 2;

private:
    QZ_OnesSupport() = default;
    uint32_t m_roleID = 0;
    std::string m_name;
    bool m_isMale = false;
    uint16_t m_level = 0;
    uint64_t m_fightPower = 0;
    uint64_t m_price = 0;
    uint8_t m_title = 0;
    uint16_t m_serverId = 0;
};
