// The factory's data: its unlock levels, the armament lists and the production under way.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/SendRequest.h"
#include "Game/Item/QZ_ArmamentConfig.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// TODO: stand-in of the factory data; the items subsystem reads it from its tables and 15002.
// Here the values the main layer reads, set by callers, and the information request.
class QZ_FactorySystemData : public engine::Ref {
    QZ_PROPERTY(int, LevelLimit)
    QZ_PROPERTY(int, VipLimit)
    QZ_PROPERTY(bool, FactoryIsBegin)
    QZ_PROPERTY(int64_t, FinishTime)  // server seconds at which the current production ends

public:
    static constexpr int kLists = 3;

    static QZ_FactorySystemData* getInstance() {
        return s_instance ? s_instance : (s_instance = new QZ_FactorySystemData());
    }
    static void destroyInstance() { engine::safeRelease(s_instance); }

    // Armament list 0 to 2 (QZ_ArmamentConfig), or none.
    engine::Array* getArmamentList(int index) const { return index >= 0 && index < kLists ? m_lists[index] : nullptr; }
    // Request 15001, no fields (reply 15002).
    void cs_armament_info() { sendEmptyRequest(15001); }

private:
    QZ_FactorySystemData() {
        for (engine::Array*& a : m_lists) {
            a = engine::Array::create();
            a->retain();
        }
    }
    ~QZ_FactorySystemData() override {
        for (engine::Array* a : m_lists) a->release();
    }
    inline static QZ_FactorySystemData* s_instance = nullptr;
    engine::Array* m_lists[kLists];
};
