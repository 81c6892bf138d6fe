// One row of the guild's daily reward list: the day and up to three rewards.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class RewardTemplete;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_reward_familyunit_2.ccbi", drawn around its own origin. Holder and text
// i + 1 show reward i of the first three: a general (type 2, "%s:%d" with its name and count) or
// an item (type 1, "%s*%d" when its template is known); other types stay hidden. A row without a
// template (a list's probe) draws nothing.
class QZ_LayerDailyGuildItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_reward_familyunit_2.ccbi";
    static constexpr int kRewards = 3;

    static QZ_LayerDailyGuildItem* create(RewardTemplete* reward);
    ~QZ_LayerDailyGuildItem() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size getNodeSize() const;

private:
    using QZ_LayerWindow::init;
    bool init(RewardTemplete* reward);

    engine::Node* cellSize = nullptr;
    engine::LabelTTF* unit2day = nullptr;
    engine::Node* unit2icon[kRewards] = {};
    engine::LabelTTF* unit2desc[kRewards] = {};
};
