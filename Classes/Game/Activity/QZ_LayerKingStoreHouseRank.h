// The treasure-house rank popup: the top list and the player's own row.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/gui_main_Kingstorehouse.ccbi". The hub adds it as its child tagged 10086; the
// close removes it from its parent. An empty top list leaves only the own row.
class QZ_LayerKingStoreHouseRank : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_Kingstorehouse.ccbi";

    static QZ_LayerKingStoreHouseRank* create();
    ~QZ_LayerKingStoreHouseRank() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onCloseClick(engine::Ref* sender);

private:
    QZ_LayerKingStoreHouseRank() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    engine::Node* m_pScoller = nullptr;
    engine::Node* selfranknode = nullptr;
};
