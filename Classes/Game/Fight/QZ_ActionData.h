// The action table: every action template by its id, read once from "xml/action/action.xml".
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/Fight/QZ_Action.h"

struct _xmlNode;

// Process-wide; made by the loading of the game after login and destroyed when the player leaves.
class QZ_ActionData {
public:
    static constexpr const char* kTablePath = "xml/action/action.xml";

    // Made, and the table read, on first use.
    static QZ_ActionData* getInstance();
    static void destroyInstance();

    // The template of that id, or null with the log line "ID:%d action not exist.".
    QZ_Action* getActionByID(uint8_t id) const;
    // Reads the table (again: earlier templates are dropped first); a missing file leaves it empty.
    void initActions();
    // The same from a document's bytes (tests, fuzzing).
    void initActionsFromMemory(const std::string& bytes);
    size_t size() const { return m_actions.size(); }

private:
    QZ_ActionData() = default;
    ~QZ_ActionData();
    void clear();
    void readDocument(struct _xmlDoc* doc);
    void readAction(_xmlNode* row);

    std::map<uint8_t, QZ_Action*> m_actions;
};
