// One row of a description table: free name-value pairs and the value last queried.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The first value stored for a name wins. queryValue selects a value, the to* read it:
//     table->getDesCommon("quality.xml", 5)->queryValue("r")->toInt()
class DescriptionCommonUnit {
public:
    void insertPair(const std::string& name, const std::string& value);
    bool contains(const std::string& name) const { return find(name) != nullptr; }
    DescriptionCommonUnit* queryValue(const std::string& name);
    // The value of a name without selecting it; "" when absent.
    const std::string& valueOf(const std::string& name) const;

    const std::string& toString() const { return m_current; }
    int toInt() const;
    bool toBoolean();

    size_t size() const { return m_pairs.size(); }

private:
    const std::string* find(const std::string& name) const;
    std::vector<std::pair<std::string, std::string>> m_pairs;  // rows are short: a scan beats a map
    std::string m_current;
};
