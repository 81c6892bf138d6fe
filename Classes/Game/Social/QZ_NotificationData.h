// One queued device reminder.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_NotificationData : public engine::Ref {
    QZ_PROPERTY(int32_t, Time)        // whole seconds after the record time at which it fires
    QZ_PROPERTY(int32_t, RecordTime)  // device clock when queued
    QZ_PROPERTY(int32_t, Type)        // 0: scheduled at the move to the background; other: kept only

public:
    const char* getMessage() const { return m_message.c_str(); }
    const char* getMessageName() const { return m_name.c_str(); }
    void setMessage(const char* text) { m_message = text ? text : ""; }
    void setMessageName(const char* name) { m_name = name ? name : ""; }

private:
    std::string m_message;
    std::string m_name;
};
