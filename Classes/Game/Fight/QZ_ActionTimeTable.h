// The pause table of fight playback: seconds to wait after an action of one template type when
// the next action's template type is another, read from "xml/actiontime.xml".
#pragma once

#include <string>

struct _xmlDoc;

class QZ_ActionTimeTable {
public:
    static constexpr int kTypes = 40;
    static constexpr const char* kTablePath = "xml/actiontime.xml";

    // Starts all zero.
    QZ_ActionTimeTable();

    // Rows "actiontime" with "actionType1", "actionType2", "time". A row whose types lie outside
    // 0..39 is logged and ignored; an unreadable file leaves the table as it is.
    void load();
    void loadFromMemory(const std::string& bytes);
    // The pause for the pair; 0 for a pair not listed or a type outside 0..39.
    float pause(int currentType, int nextType) const;
    static bool isnextSameType(int a, int b) { return a == b; }

private:
    void readDocument(struct _xmlDoc* doc);

    float m_table[kTypes][kTypes];
};
