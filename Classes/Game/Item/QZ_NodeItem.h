// The goods icon of an item type.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

// TODO: stand-in of the goods icon; the items subsystem builds its layout (icon, frame, the label
// "m_pLabelNameAndCost" and the node "m_pNodeNotEnough"). Here it keeps the type and what
// showNameAndCost was given.
class QZ_NodeItem : public engine::Node {
public:
    // None when the type is not in the item table.
    static QZ_NodeItem* create(unsigned short typeID);
    uint16_t getItemID() const { return m_itemID; }

    // Shows the text on the name-and-cost label and the not-enough mark exactly when enough is false.
    void showNameAndCost(std::string text, bool enough);
    const std::string& getNameAndCost() const { return m_nameAndCost; }
    bool isNotEnoughShown() const { return m_notEnoughShown; }
    // TODO: writes the number on the icon's count label, shown only when show is true; kept here.
    void setNum(int number, bool show) {
        m_num = number;
        m_numShown = show;
    }
    int getNum() const { return m_num; }
    bool isNumShown() const { return m_numShown; }

private:
    uint16_t m_itemID = 0;
    std::string m_nameAndCost;
    bool m_notEnoughShown = false;
    int m_num = 0;
    bool m_numShown = false;
};
