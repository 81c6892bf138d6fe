// Virtual accessor pairs of the game's records: getX() and setX(v) over a protected member.
#pragma once

// QZ_PROPERTY(uint16_t, itemID, ItemID) declares `uint16_t itemID` (zeroed) with virtual
// getItemID() const and setItemID(v); pairs are declared in the order the macros stand.
#define QZ_PROPERTY(type, member, Name)                   \
protected:                                                \
    type member{};                                        \
                                                          \
public:                                                   \
    virtual type get##Name() const { return member; }     \
    virtual void set##Name(type value) { member = value; }

// The same with a setter that returns the record, so that a maker can chain the setters:
// value->setType(1)->setValueID(21100)->setNumber(5).
#define QZ_PROPERTY_CHAINED(Class, type, member, Name)    \
protected:                                                \
    type member{};                                        \
                                                          \
public:                                                   \
    virtual type get##Name() const { return member; }     \
    virtual Class* set##Name(type value) {                \
        member = value;                                   \
        return this;                                      \
    }
