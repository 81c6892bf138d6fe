// The one-key raid results the rob screen shows after a raids reply.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/Arena/TreasureRecords.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class ScrollView;
}

// Layout "gui_main_onceduobao": raid i shows 2 i seconds after the start; the list follows the
// newest row unless dragged; after the last one the end node and the reason's node (1 the
// treasure can be composed, 2 no chances left). Either button runs the close callback once, then
// removes the layer. The close target is retained until then.
class QZ_LayerOneKeyRob : public QZ_LayerWindow, public engine::SelectorResolver, public engine::ScrollViewDelegate {
public:
    static constexpr float kRowDelay = 2.0f;
    static constexpr int kReasonCompose = 1, kReasonNoTimes = 2;

    // The buffer stands after the reply's result byte.
    static QZ_LayerOneKeyRob* create(SerBuffer* buffer, uint8_t reason);
    ~QZ_LayerOneKeyRob() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setCallBack(engine::Ref* target, engine::SEL_CallFunc operation);
    // u16 count, then count u16 raids; adds the count to the plunder task.
    void analyseResultPacket(SerBuffer* buffer);
    void showRow(engine::Node* row);
    void onCloseClick(engine::Ref* sender);
    void onConfirm(engine::Ref* sender, unsigned int event);

    const std::vector<sOneKeyTreasureRobResult>& getResults() const { return m_results; }
    engine::ScrollView* getScrollView() const { return m_pScoller; }
    engine::Node* getNoTimes() const { return m_pNodeNoTimes; }
    engine::Node* getCanCompose() const { return m_pNodeCanCompose; }
    engine::Node* getEnd() const { return m_pNodeEnd; }

private:
    QZ_LayerOneKeyRob() = default;
    using QZ_LayerWindow::init;
    bool init(SerBuffer* buffer, int reason);
    void close();

    std::vector<sOneKeyTreasureRobResult> m_results;
    engine::Size m_rowSize;
    engine::Ref* m_target = nullptr;  // retained
    engine::SEL_CallFunc m_operation = nullptr;
    int m_reason = 0;

    engine::ScrollView* m_pScoller = nullptr;
    engine::Node* m_pNodeNoTimes = nullptr;
    engine::Node* m_pNodeCanCompose = nullptr;
    engine::Node* m_pNodeEnd = nullptr;
};
