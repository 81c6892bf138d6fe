// One row of the ten-blessings popup: a blessing's number and up to four of its rewards.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_RewardData;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_reward_fire.ccbi": "bless_times", "size" and four slots of "node%d_root",
// "node%d" (the icon holder), "text%d" and "suipian%d" (the fragment mark).
class QZ_NodeBlessOnce : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_reward_fire.ccbi";
    static constexpr int kSlots = 4;

    static QZ_NodeBlessOnce* create();
    ~QZ_NodeBlessOnce() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    void setRewardData(QZ_RewardData* reward, uint16_t number);
    uint16_t getBlessTimes() const { return m_number; }
    engine::Size getNodeSize() const;

private:
    QZ_NodeBlessOnce() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    QZ_RewardData* m_reward = nullptr;  // retained
    uint16_t m_number = 0;
    engine::LabelTTF* bless_times = nullptr;
    engine::Node* size = nullptr;
    engine::Node* root[kSlots] = {};
    engine::Node* icon[kSlots] = {};
    engine::LabelTTF* text[kSlots] = {};
    engine::Node* suipian[kSlots] = {};
};
