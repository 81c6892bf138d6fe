// One row of the station ranks: rank, guild, leader, level and resources; "Fight" robs it.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_station_list.ccbi"; row i of the store's station list (none drawn past it).
class QZ_NodePillageRank : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_station_list.ccbi";

    static QZ_NodePillageRank* create(int index);
    ~QZ_NodePillageRank() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(int index);
    void onResetWnd() override {}
    void Fight(engine::Ref* sender, unsigned int event);
    engine::Size getRowSize() const;

private:
    int m_index = 0;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pGuildName = nullptr;
    engine::LabelTTF* m_pOwerName = nullptr;
    engine::LabelTTF* m_pRes = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::Node* nodeSize = nullptr;
};
