// One battle report of the report list: both sides' generals of each fight and a replay button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "obj_bloodwar_report": the player's side on the left whatever the outcome; a replay id no
// longer in the list leaves the cell empty.
class QZ_NodeBloodWarReport : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 10;

    static QZ_NodeBloodWarReport* create(int replayID);
    ~QZ_NodeBloodWarReport() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onShowClicked(engine::Ref* sender, unsigned int event);
    engine::Size getNodeSize() const;

    engine::Node* getWinSlot(int i) const { return i >= 0 && i < kSlots ? m_winND[i] : nullptr; }
    engine::Node* getFailSlot(int i) const { return i >= 0 && i < kSlots ? m_failND[i] : nullptr; }

private:
    QZ_NodeBloodWarReport() = default;
    bool init(int replayID);

    int m_replayID = 0;
    engine::Node* m_nodeSize = nullptr;
    engine::LabelTTF* m_winnerName = nullptr;
    engine::LabelTTF* m_LoserName = nullptr;
    engine::Node* m_winND[kSlots] = {};
    engine::Node* m_failND[kSlots] = {};
};
