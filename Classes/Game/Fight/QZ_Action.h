// The action templates of the table "xml/action/action.xml": what a card plays for an action id.
#pragma once

#include <string>

// One effect layout of an action ("effect" element) or its special effect ("speffect").
struct QZ_ActionEffect {
    std::string effectName;   // layout under "ccbfiles/"
    float effectTime = 0.0f;  // duration; for a special effect how long it shows before the walk
    float effectStartTime = 0.0f;
    int effectType = 0;       // 0 actor, 1 flying to each target, 2 each target, 3 opposite centre, 4 own centre
    int ccbirate = 0;         // special effect only: chance in per cent that it plays
    std::string sound;        // played when not empty (read but not played for a special effect)
    int flipType = 0;         // non-zero turns the effect by 180 degrees for second-side actors
    QZ_ActionEffect* next = nullptr;
};

// One "action" element. Owns its effects and its special effect.
class QZ_Action {
public:
    QZ_Action() = default;
    ~QZ_Action();
    QZ_Action(const QZ_Action&) = delete;
    QZ_Action& operator=(const QZ_Action&) = delete;

    std::string actionName;      // the card animation played by the actor
    std::string actionFlipName;  // used instead for second-side actors when not empty
    float actionTime = 0.0f;     // delay before the actor walks back
    int actionType = 0;          // row and column of the pause table
    int actionID = 0;
    float moveTime = 0.0f;       // walk duration each way; 0 or less: no walk
    QZ_ActionEffect* effects = nullptr;        // file order
    QZ_ActionEffect* specialEffect = nullptr;  // the last "speffect" element, or none
};
