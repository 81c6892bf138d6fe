// One row of the task screen: icon, name, description, points, progress, first reward and its
// go or claim button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_TaskData;
namespace engine {
class LabelTTF;
class MenuItem;
}  // namespace engine

// Layout "ccbfiles/obj_mission_unit.ccbi". The go runs one frame after the touch and leads where
// the task's kind is counted.
class QZ_NodeTaskUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_mission_unit.ccbi";

    static QZ_NodeTaskUnit* create();
    ~QZ_NodeTaskUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setTaskData(QZ_TaskData* record);
    uint16_t getTaskId() const { return m_id; }

    void onGetRewardClick(engine::Ref* sender);
    void onGoTaskClick(engine::Ref* sender);
    void goTask();

private:
    QZ_NodeTaskUnit() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    uint16_t m_id = 0;
    engine::Node* size = nullptr;
    engine::Node* m_pNodeFinish = nullptr;
    engine::Node* m_pNodeGo = nullptr;
    engine::Node* node_icon = nullptr;
    engine::LabelTTF* m_pTaskTimes = nullptr;
    engine::LabelTTF* m_pTaskReward = nullptr;
    engine::LabelTTF* m_pTaskName = nullptr;
    engine::LabelTTF* m_pTaskDes = nullptr;
    engine::LabelTTF* m_pActive = nullptr;
    engine::MenuItem* m_pGetReward = nullptr;
};
