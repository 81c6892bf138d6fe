// The popup of several opened boxes: their summed rewards in a scrolling grid, four to a row.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Array.h"

namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine

// Equal value ids are merged (the first value of an id keeps the sum: the caller's objects change)
// into cells of QZ_NodeRewardUnit. The popup takes the array over: it is emptied and the caller's
// reference released, so pass an array you hold a reference on (retained) and do not use it again.
class QZ_LayerMultiBoxShow : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kColumns = 4;
    static constexpr int kScrollPriority = -128;

    static QZ_LayerMultiBoxShow* create(engine::Array* values, bool explore);
    QZ_LayerMultiBoxShow() = default;
    ~QZ_LayerMultiBoxShow() override;
    using QZ_LayerWindow::init;

    virtual bool init(engine::Array* values, bool explore);
    QZ_DECLARE_LAYOUT_BINDING();

    void setExpAndTime(uint32_t exp, uint32_t seconds);
    void onConfirmClick(engine::Ref* sender);

    const std::string& getLayoutFile() const { return m_layoutFile; }
    engine::Array* getMergedRewards() const { return m_merged; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    float getContentHeight() const { return m_contentHeight; }
    engine::LabelTTF* getExpLabel() const { return m_pExp; }
    engine::LabelTTF* getTimeLabel() const { return m_pTime; }

private:
    void mergeValues(engine::Array* values);
    void layoutGrid(unsigned countPassedIn);

    engine::Array* m_merged = nullptr;  // retained
    engine::ScrollView* m_scrollView = nullptr;  // a child of m_pNode
    float m_contentHeight = 0.0f;
    std::string m_layoutFile;

    engine::Node* m_pNode = nullptr;
    engine::Node* cellSize = nullptr;
    engine::LabelTTF* m_pExp = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
};
