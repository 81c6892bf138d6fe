// The sign-in screen: the month's calendar of day rewards, today's sign-in, the repair of missed
// days and the way to the luxury sign-in.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
class LabelTTF;
class MenuItemImage;
class ScrollView;
}  // namespace engine
class QZ_MessageTitleWithDetail;

// Layout "ccbfiles/gui_main_sign.ccbi" (its cell size from "ccbfiles/obj_index_sign_unit.ccbi").
// Redraws on 15602 and 15605; on 15609 it redraws and, on result 0, announces today's reward.
class QZ_LayerSign : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_sign.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_index_sign_unit.ccbi";
    static constexpr int kColumns = 4;

    static QZ_LayerSign* create();
    ~QZ_LayerSign() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onCloseClick(engine::Ref* sender);
    void OnClickUnfinished(engine::Ref* sender);
    void OnClickFinished(engine::Ref* sender);
    void OnClickVip(engine::Ref* sender);

    engine::ScrollView* getScrollView() const { return m_scrollView; }

    // A vertical scroll view the size of the area holding one cell per day, four a row: margin
    // 0.2 cell widths, even gaps, each cell at 0.45 of its row from the row's top.
    static engine::ScrollView* makeGrid(engine::Node* area, const std::vector<int>& days, const engine::Size& cell);
    // The calendar's first offset for today: the rows around today in view.
    static float initialOffset(int today, int rows, float viewHeight, float cellHeight);
    // The announcement of a day's reward: "10000775" and "%s*%d", the number doubled when the day
    // has a double-VIP level and the role's VIP level reaches it. None without the day.
    static QZ_MessageTitleWithDetail* dayMessage(int day);

private:
    QZ_LayerSign() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    engine::LabelTTF* m_title = nullptr;
    engine::MenuItemImage* m_pImageUnfinished = nullptr;
    engine::MenuItemImage* m_pImageFinished = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pScroBg = nullptr;
    engine::Node* m_pNodeSignNum = nullptr;
    engine::Node* m_cellSizeNode = nullptr;
    engine::Size m_cellSize;
    engine::ScrollView* m_scrollView = nullptr;  // retained
    engine::Array* m_messages = nullptr;         // retained
};
