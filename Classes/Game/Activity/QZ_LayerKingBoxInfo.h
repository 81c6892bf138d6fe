// What a base box of the treasure house holds, with its open button.
#pragma once

#include <cstdint>

#include "Game/Activity/KingTreasuresIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_kingstroe_boxinfo.ccbi" over a modal backdrop: six reward slots (the first
// six entries of the box), "GetBtn" only while the box is not opened and the score reached it.
class QZ_LayerKingBoxInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_kingstroe_boxinfo.ccbi";

    static QZ_LayerKingBoxInfo* create(int index);
    ~QZ_LayerKingBoxInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    int getBoxIndex() const { return m_index; }
    void setBoxIndex(int index) { m_index = index; }

    void onOkClicked(engine::Ref* sender);
    void onGetRewardClicked(engine::Ref* sender);

private:
    QZ_LayerKingBoxInfo() = default;
    using QZ_LayerWindow::init;
    bool init(int index);
    void showSlot(int slot, bool shown);

    int m_index = 0;
    engine::Sprite* sprite_face[KingTreasuresIds::kBoxSlots] = {};
    engine::Node* sprite_quality[KingTreasuresIds::kBoxSlots] = {};
    engine::LabelTTF* name[KingTreasuresIds::kBoxSlots] = {};
    engine::LabelTTF* num[KingTreasuresIds::kBoxSlots] = {};
    engine::Node* GetBtn = nullptr;
    engine::Node* OkBtn = nullptr;
};
