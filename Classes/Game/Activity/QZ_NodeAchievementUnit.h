// One row of the achievement screen: icon, name, description, progress, first reward and its go
// or claim button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_AchievementData;
namespace engine {
class LabelTTF;
class MenuItemImage;
}  // namespace engine

// Layout "ccbfiles/obj_achievement_unit.ccbi" (shared with the completion toast). A record
// without a template removes the row from its parent. The go runs one frame after the touch and
// leads where the achievement's type is advanced; type 136 first asks for the guild's cities.
class QZ_NodeAchievementUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_achievement_unit.ccbi";

    static QZ_NodeAchievementUnit* create();
    ~QZ_NodeAchievementUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setAchievementData(QZ_AchievementData* record);
    // The finished tab's look: the taken mark in place of the finish node.
    void setFinished();
    // The content size of m_pNodeSize, or zero without it.
    engine::Size getCellSize() const;
    uint32_t getAchievementId() const { return m_id; }

    void onGetRewardClick(engine::Ref* sender);
    void onGoAchievementClick(engine::Ref* sender);
    void goAchievement();
    void onServerMsgRecv(engine::Node* node, void* data);

private:
    QZ_NodeAchievementUnit() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    // Pops the enclosing achievement screen when its logic parent is the main layer; that layer,
    // or none (then nothing is closed).
    QZ_LayerWindow* closeOntoMainLayer();

    uint32_t m_id = 0;
    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pNodeFinish = nullptr;
    engine::Node* m_pNodeGo = nullptr;
    engine::Node* m_pNodeRewarded = nullptr;
    engine::Node* m_pNodeIcon = nullptr;
    engine::LabelTTF* m_pAchievementTimes = nullptr;
    engine::LabelTTF* m_pAchievementReward = nullptr;
    engine::LabelTTF* m_pAchievementName = nullptr;
    engine::LabelTTF* m_pAchievementDes = nullptr;
    engine::MenuItemImage* m_pGetReward = nullptr;
    engine::Node* m_pLabelFinish = nullptr;
};
