// What the level and power ranking rows share: the place, the name, the mark and two reward slots.
#pragma once

#include "Game/Activity/RankMatchIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_RankMatchUnit;
class RewardTempleteValue;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Members: m_pNodeSize (the row size), m_pNodeReward1/2, "ranknum", "rolename", "mark",
// "itemname1/2", "itemIcon1/2", "reward_frame1/2". No selectors.
class QZ_NodeRankMatch : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ~QZ_NodeRankMatch() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size getUnitSize() const;
    // The row layout of a list position: the position's own for the first rows, else the fourth.
    static std::string layoutFor(int position, const char* layoutFormat, int ownRows);

protected:
    QZ_NodeRankMatch() = default;
    using QZ_LayerWindow::init;
    // Reads the row layout of the position (the default layout below 0) and fills it from the
    // unit, when there is one.
    bool init(int position, const char* layoutFormat, int ownRows, QZ_RankMatchUnit* unit);
    // The mark of a named row.
    virtual std::string markText(QZ_RankMatchUnit* unit) const = 0;
    virtual std::string noNameMark() const = 0;

private:
    void drawSlot(int k, RewardTempleteValue* reward);

    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pNodeReward1 = nullptr;
    engine::Node* m_pNodeReward2 = nullptr;
    engine::LabelTTF* m_rankNum = nullptr;
    engine::LabelTTF* m_roleName = nullptr;
    engine::LabelTTF* m_mark = nullptr;
    engine::LabelTTF* m_itemName[RankMatchIds::kSlots] = {};
    engine::Sprite* m_itemIcon[RankMatchIds::kSlots] = {};
    engine::Sprite* m_rewardFrame[RankMatchIds::kSlots] = {};
};
