// Accessor pairs of plain record fields, declared in the order the records list them.
#pragma once

// A protected field m_<name> (value-initialised: 0, false or empty) with the virtual pair
// get<name>() const and set<name>(value), getter first, as the records' accessor slots are laid out.
#define QZ_PROPERTY(type, name)                               \
protected:                                                    \
    type m_##name{};                                          \
                                                              \
public:                                                       \
    virtual type get##name() const { return m_##name; }       \
    virtual void set##name(type value) { m_##name = value; }

// The same with a setter that returns the record, so that a maker can chain the setters:
// value->setType(1)->setValueID(21100)->setNumber(5).
#define QZ_PROPERTY_CHAINED(Class, type, name)                 \
protected:                                                    \
    type m_##name{};                                          \
                                                              \
public:                                                       \
    virtual type get##name() const { return m_##name; }       \
    virtual Class* set##name(type value) {                    \
        m_##name = value;                                     \
        return this;                                          \
    }
