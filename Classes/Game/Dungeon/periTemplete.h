// One peri of "xml/treeace/peri.xml" with its level rows in file order.
#pragma once

#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Game/Dungeon/levelTemplete.h"
#include "engine/Ref.h"

class periTemplete : public engine::Ref {
public:
    ~periTemplete() override {
        for (levelTemplete* row : m_rows) row->release();
    }

    QZ_PROPERTY(int, PeriId)
    QZ_PROPERTY(std::string, PeriPic)
    QZ_PROPERTY(std::string, periName)

public:
    const std::vector<levelTemplete*>& getLevelInfoArray() const { return m_rows; }
    // The first row of that level, or null.
    levelTemplete* getLevelTempleteByLv(int level) const {
        for (levelTemplete* row : m_rows)
            if (row->getLevel() == level) return row;
        return nullptr;
    }
    // Takes over the reference of a new row.
    void addLevel(levelTemplete* row) { m_rows.push_back(row); }

private:
    std::vector<levelTemplete*> m_rows;  // owned
};
