// One task cell of the seven-day spending page: its title, up to three rewards and the recharge,
// claim or claimed button.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Activity/RandomTaskData.h"
#include "Game/Activity/SevenConsumeIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_sevenconsume_days.ccbi"; controls "OnRechargeClick", "OnGetRewardClick".
// A claim locks the cell's claims for a second.
class QZ_NodeSevenConsume : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ENGINE_CREATE_FUNC(QZ_NodeSevenConsume)
    ~QZ_NodeSevenConsume() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void setData(int dayIndex, int listIndex, const RandomTaskData& task);
    void OnRechargeClick(engine::Ref* sender, unsigned event);
    void OnGetRewardClick(engine::Ref* sender, unsigned event);

    engine::Size getNodeSize() const;
    engine::Point getSizePosition() const { return m_sizePosition; }
    engine::Size getCellSize() const { return engine::Size(); }
    bool checkInTouch() const { return false; }
    bool isLocked() const { return m_locked; }

    // A reward's name, star (-1 without a template) and icon node (an item icon or a general
    // card, autoreleased); not known for other types.
    struct RewardLook {
        std::string name;
        int star = -1;
        engine::Node* node = nullptr;
        bool known = false;
    };
    static RewardLook lookOf(const RewardValue& reward);
    // The title of a task by its type, with (target, progress, target) where the text takes them.
    static std::string titleOf(const RandomTaskData& task);

private:
    void unlock(float dt);

    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pBg = nullptr;
    engine::LabelTTF* m_pTitleText = nullptr;
    engine::Sprite* m_pItemIconSample[SevenConsumeIds::kCellSlots] = {};
    engine::Sprite* m_pItemIcon[SevenConsumeIds::kCellSlots] = {};
    engine::LabelTTF* m_pItemName[SevenConsumeIds::kCellSlots] = {};
    engine::Node* m_pButtonRecharge = nullptr;
    engine::Node* m_pButtonGetReward = nullptr;
    engine::Node* m_pButtonRewardAlreadyGet = nullptr;

    RandomTaskData m_task;
    int m_dayIndex = 0;
    int m_listIndex = 0;
    engine::Point m_sizePosition;
    bool m_locked = false;
};
