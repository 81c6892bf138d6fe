// The achievement banner of the message service: slides an achieved achievement across the screen.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_MessageBoxBase.h"

namespace engine {
class LabelTTF;
class LayerColor;
}

// Layout "ccbfiles/obj_achievement_unit.ccbi": nodes m_pNodeIcon and m_PNodeComplete, labels
// m_pAchievementName, m_pAchievementDes, m_pAchievementReward and m_pAchievementTimes, the colour
// layer colorLayer; m_pNodeFinish and m_pNodeGo are hidden when bound and not kept. The end of any
// timeline of the layout also ends the banner.
class QZ_MessageAchvDone : public QZ_MessageBoxBase {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_achievement_unit.ccbi";
    static constexpr const char* kIconFallbackFrame = "pic_bkg_item_quality.png";
    // Targets above this show "30000761" with the target in ten thousands.
    static constexpr int32_t kPlainTimesMax = 99999;

    ENGINE_CREATE_FUNC(QZ_MessageAchvDone)
    ~QZ_MessageAchvDone() override;
    bool init() override;

    // Loads the achievement when the id differs from the one shown.
    void setId(uint32_t id);
    uint32_t getId() const { return m_id; }
    // Fills the banner from the achievement's template (none: the layout's content stays).
    void LoadAchievementData();
    void scaleColorLayer(float lines);
    int getLoadCount() const { return m_loads; }

    engine::Node* getIconNode() const { return m_pNodeIcon; }
    engine::LabelTTF* getNameLabel() const { return m_pAchievementName; }
    engine::LabelTTF* getDesLabel() const { return m_pAchievementDes; }
    engine::LabelTTF* getRewardLabel() const { return m_pAchievementReward; }
    engine::LabelTTF* getTimesLabel() const { return m_pAchievementTimes; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    void loadIcon(const std::string& picture);
    void loadReward(uint8_t type, uint16_t valueId, uint32_t number);

    uint32_t m_id = 0;
    int m_loads = 0;
    engine::Node* m_pNodeIcon = nullptr;
    engine::LabelTTF* m_pAchievementName = nullptr;
    engine::LabelTTF* m_pAchievementDes = nullptr;
    engine::LabelTTF* m_pAchievementReward = nullptr;
    engine::LabelTTF* m_pAchievementTimes = nullptr;
    engine::Node* m_PNodeComplete = nullptr;
    engine::LayerColor* colorLayer = nullptr;
};
