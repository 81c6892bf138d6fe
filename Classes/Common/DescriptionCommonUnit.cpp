#include "Common/DescriptionCommonUnit.h"

#include <cctype>
#include <cstdlib>

namespace {
const std::string kEmpty;
}

const std::string* DescriptionCommonUnit::find(const std::string& name) const {
    for (const auto& p : m_pairs)
        if (p.first == name) return &p.second;
    return nullptr;
}

// Stores the pair unless the name is already there.
void DescriptionCommonUnit::insertPair(const std::string& name, const std::string& value) {
    if (!contains(name)) m_pairs.emplace_back(name, value);
}

// Makes the name's value (empty when absent) the current value; returns the unit for chaining.
DescriptionCommonUnit* DescriptionCommonUnit::queryValue(const std::string& name) {
    const std::string* v = find(name);
    m_current = v ? *v : kEmpty;
    return this;
}

const std::string& DescriptionCommonUnit::valueOf(const std::string& name) const {
    const std::string* v = find(name);
    return v ? *v : kEmpty;
}

// The current value as atoi reads it (0 for empty or non-numeric text).
int DescriptionCommonUnit::toInt() const { return static_cast<int>(std::strtol(m_current.c_str(), nullptr, 10)); }

// Lower-cases the current value in place and compares it with "true".
bool DescriptionCommonUnit::toBoolean() {
    for (char& c : m_current) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return m_current == "true";
}
