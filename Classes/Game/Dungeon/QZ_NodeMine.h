// One marker of the mining map: a mine's owner and its attacks, or an empty place.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_mining_coordinate%02d.ccbi" by the star of the mine type's row, "...07" for
// a type without a row (an empty place); "m_pLabelName", "m_pLabelAttackNum" ("count/limit"),
// menu selector "onMineBtnClicked": an empty place tells "80000054"; a listed mine opens the
// attack popup on the nearest map and asks for the mine's details.
class QZ_NodeMine : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeMine* create(int mineTypeId, const std::string& ownerName);
    ~QZ_NodeMine() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int getOwnerID() const { return m_ownerID; }
    virtual void setOwnerID(int id) { m_ownerID = id; }
    int getMineTypeID() const { return m_typeID; }
    void setAttackedTimes(int count, int limit);
    void refreshLabel();
    void onResetWnd() override;
    void onMineBtnClicked(engine::Ref* sender);
    // The layout of a mine type.
    static std::string layoutOf(int mineTypeId);

private:
    QZ_NodeMine() = default;
    bool initWith(int mineTypeId, const std::string& ownerName);

    int m_typeID = -1;
    int m_ownerID = -1;
    int m_count = 0;
    int m_limit = 0;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelAttackNum = nullptr;
};
