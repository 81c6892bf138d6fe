// The repair popup of the sign-in: the missed days and the price of repairing one or all of them.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
class LabelTTF;
class ScrollView;
}  // namespace engine

// Layout "ccbfiles/obj_index_sign_messagebox.ccbi". Redraws on 15602 and 15605. On 15607 it
// announces, on result 0, the days the chosen mode repaired (its lists as they stood before the
// reply), and closes once no missed day is left, whatever the result.
class QZ_LayerRemedySign : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_index_sign_messagebox.ccbi";

    static QZ_LayerRemedySign* create();
    ~QZ_LayerRemedySign() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onCloseClick(engine::Ref* sender);
    void onOneClicked(engine::Ref* sender);
    void onAllClicked(engine::Ref* sender);

    uint8_t getRepairMode() const { return m_mode; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }

private:
    QZ_LayerRemedySign() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void repair(uint8_t mode);

    engine::LabelTTF* m_pOneCost = nullptr;
    engine::LabelTTF* m_pAllCost = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_cellSizeNode = nullptr;
    engine::Size m_cellSize;
    engine::ScrollView* m_scrollView = nullptr;  // retained
    uint8_t m_mode = 0;                          // 0 one day, 1 all days
    engine::Array* m_oneDay = nullptr;           // retained: SignedInfo of the first missed day
    engine::Array* m_allDays = nullptr;          // retained: every missed day
    engine::Array* m_messages = nullptr;         // retained
};
