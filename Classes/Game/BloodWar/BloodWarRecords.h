// The blood war's table rows and the records its messages carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Game/Fight/FightRecord.h"
#include "engine/Ref.h"

// A list that holds one reference on every record in it; emptying it or its end releases them.
template <class T>
class BWList {
public:
    BWList() = default;
    ~BWList() { clear(); }
    BWList(const BWList&) = delete;
    BWList& operator=(const BWList&) = delete;

    size_t size() const { return m_items.size(); }
    int count() const { return static_cast<int>(m_items.size()); }
    bool empty() const { return m_items.empty(); }
    // The record at i, or null past the end.
    T* at(size_t i) const { return i < m_items.size() ? m_items[i] : nullptr; }
    typename std::vector<T*>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return m_items.end(); }

    // Takes over the caller's reference (a record made with new).
    void adopt(T* item) { m_items.push_back(item); }
    void adoptAt(size_t index, T* item) { m_items.insert(m_items.begin() + static_cast<long>(index), item); }
    void clear() {
        std::vector<T*> old;
        old.swap(m_items);
        for (T* item : old) item->release();
    }
    void swap(BWList& other) { m_items.swap(other.m_items); }

private:
    std::vector<T*> m_items;
};

// One row of the skill table.
class BWSkillTemplate : public engine::Ref {
    QZ_PROPERTY(int, SkillID)
    QZ_PROPERTY(std::string, SkillName)
    QZ_PROPERTY(int, Quality)
    QZ_PROPERTY(int, Country)
    QZ_PROPERTY(std::string, Icon)
    QZ_PROPERTY(std::string, Pic)
    QZ_PROPERTY(std::string, Description)
    QZ_PROPERTY(std::string, Details)
};

// One row of the goods table or of the buff table (the description is the buff table's).
class BWShopTemplate : public engine::Ref {
    QZ_PROPERTY(int, ID)
    QZ_PROPERTY(std::string, Name)
    QZ_PROPERTY(std::string, Icon)
    QZ_PROPERTY(int, BuyNum)
    QZ_PROPERTY(int, MoneyType)
    QZ_PROPERTY(int, Price)
    QZ_PROPERTY(int, NeedVipLevel)
    QZ_PROPERTY(std::string, Description)
};

// One general as the blood war shows it.
class bloodWarGerProperty : public engine::Ref {
    QZ_PROPERTY(uint16_t, GerTypID)
    QZ_PROPERTY(std::string, GerName)
    QZ_PROPERTY(uint8_t, GerLevel)
    QZ_PROPERTY(uint16_t, GerQuality)
    QZ_PROPERTY(uint32_t, HP)
    QZ_PROPERTY(uint32_t, Attack)
    QZ_PROPERTY(std::string, Talent)
    QZ_PROPERTY(uint64_t, GerUID)
    QZ_PROPERTY(uint8_t, GerClass)
};

// One line-up entry; owns its general's values.
class bloodWarGerInfo : public engine::Ref {
public:
    bloodWarGerInfo() : m_property(new bloodWarGerProperty()) {}
    ~bloodWarGerInfo() override { m_property->release(); }
    bloodWarGerProperty* getProperty() const { return m_property; }

    QZ_PROPERTY(uint16_t, GerTypeID)
    QZ_PROPERTY(uint64_t, GerUID)
    QZ_PROPERTY(uint8_t, Group)
    QZ_PROPERTY(uint8_t, Pos)
    QZ_PROPERTY(uint16_t, SkillID)

private:
    bloodWarGerProperty* m_property;
};

// One shop row the server offers.
class bwShopItem : public engine::Ref {
public:
    uint16_t m_id = 0;
    uint16_t m_times = 0;  // purchases left
};

// One fight of a series. The record belongs to the fight until a scene takes it (takeFight):
// the scene that plays a record frees it; a record never taken is freed with the fight.
class bwFightStruct : public engine::Ref {
public:
    ~bwFightStruct() override { deleteFightRecord(m_fight); }
    // Hands the record over (null when there is none or it was taken).
    sc_fight* takeFight() {
        sc_fight* fight = m_fight;
        m_fight = nullptr;
        if (fight) m_taken = true;
        return fight;
    }
    // Its record has been handed over: the series has been started at or past it.
    bool taken() const { return m_taken; }
    // The player won it: the winner's name is the player's.
    bool won() const { return m_winnerName == m_myName; }
    // The side's generals: the player's, or the opponent's.
    const BWList<bloodWarGerProperty>& side(bool mine) const { return mine ? m_myGerArr : m_otherGerArr; }

    std::string m_winnerName;
    std::string m_myName;
    uint16_t m_myServerID = 0;
    uint8_t m_myTitleID = 0;
    uint8_t m_mySex = 0;
    std::string m_otherName;
    uint16_t m_otherServerID = 0;
    uint8_t m_otherTitleID = 0;
    uint8_t m_otherSex = 0;
    BWList<bloodWarGerProperty> m_myGerArr;
    BWList<bloodWarGerProperty> m_otherGerArr;
    sc_fight* m_fight = nullptr;

private:
    bool m_taken = false;
};

// One battle report.
class bwRePlayItem : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, ReplayID)
    QZ_PROPERTY(uint32_t, Time)
    QZ_PROPERTY(std::string, WinnerName)
    QZ_PROPERTY(std::string, MyName)
    QZ_PROPERTY(std::string, YouName)

public:
    BWList<bwFightStruct> m_fightArr;
};
