// A station on the garrison map: its guild, members, resources and picture; pressing it robs it,
// or opens the guild page for the own guild's station.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

struct pillageBase;
namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}

// Layout "ccbfiles/obj_station_building1.ccbi"; its menu "m_pBtn" lets touches through to the map.
class QZ_NodeBaseInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_station_building1.ccbi";
    static constexpr float kIconScale = 0.75f;

    static QZ_NodeBaseInfo* create(pillageBase* station);
    ~QZ_NodeBaseInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(pillageBase* station);
    void onResetWnd() override {}
    void setData(pillageBase* station);
    int getGuildIdx() const { return m_rank; }
    void onBaseClick(engine::Ref* sender);

private:
    int m_rank = -1;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pRes = nullptr;
    engine::LabelTTF* m_pGuildNum = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Menu* m_pBtn = nullptr;
};
