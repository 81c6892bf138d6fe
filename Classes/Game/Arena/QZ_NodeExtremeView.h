// One row of the extreme challenge's replay list, with its replay button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

struct ExtremeReplayInfo;
namespace engine {
class LabelTTF;
}

// Layout "obj_legionbattle_report", centred on its origin. "onShowClicked" stores the shown names
// and the kept replay id as the replay to play and asks for it (16816).
class QZ_NodeExtremeView : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeExtremeView* create();
    ~QZ_NodeExtremeView() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void setInfo(const ExtremeReplayInfo* entry);
    engine::Size getNodeSize() const;
    uint64_t getReplayId() const { return m_replayId; }
    void onShowClicked(engine::Ref* sender, unsigned int event);

private:
    QZ_NodeExtremeView() = default;
    uint64_t m_replayId = 0;
    engine::Node* m_pNodeSize = nullptr;  // "viewNodeSize"
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pAttackName = nullptr;
    engine::LabelTTF* m_pDefenceName = nullptr;
    engine::LabelTTF* m_pAttackServer = nullptr;
    engine::LabelTTF* m_pDefenceServer = nullptr;
    engine::LabelTTF* m_pAttackRank = nullptr;
    engine::LabelTTF* m_pDefenceRank = nullptr;
};
