// A reference-counted string object, for arrays, user objects and notification payloads.
#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {

class String : public Ref {
public:
    static String* create(const std::string& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    explicit String(std::string text = std::string()) : m_string(std::move(text)) {}

    const char* getCString() const { return m_string.c_str(); }
    const std::string& getString() const { return m_string; }
    void setString(const std::string& text) { m_string = text; }
    unsigned length() const { return static_cast<unsigned>(m_string.size()); }
    // Numeric reads of the text; text that is not a number gives 0 (false).
    int intValue() const;
    unsigned uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;
    int compare(const char* other) const { return m_string.compare(other ? other : ""); }
    bool isEqual(const Ref* other) const;

private:
    std::string m_string;
};

}  // namespace engine
