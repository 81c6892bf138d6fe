// The garrison boss or chapter on the map: its name (and the boss's count-down); pressing it
// opens the boss or the chapter screen on the main screen.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

struct p_pillageChapter;
struct pillageBoss;
namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}

// Layout "ccbfiles/obj_station_building2.ccbi"; its menu "m_pBtn" lets touches through. A boss
// node ticks every frame until the first boss's end.
class QZ_NodePillageBossAndChapter : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_station_building2.ccbi";
    enum Kind { kChapter = 0, kBoss = 1 };
    static constexpr uint8_t kChapterScreenType = 15;

    static QZ_NodePillageBossAndChapter* create(int kind);
    ~QZ_NodePillageBossAndChapter() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(int kind);
    void onResetWnd() override {}
    void setData(pillageBoss* boss);
    void setData(p_pillageChapter* chapter);
    void tick(float dt);
    void onChapterClick(engine::Ref* sender);
    int getKind() const { return m_kind; }

private:
    int m_kind = kChapter;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Menu* m_pBtn = nullptr;
};
