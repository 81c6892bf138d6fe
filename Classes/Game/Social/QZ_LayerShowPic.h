// The gallery: every general by kingdom and every piece of equipment by kind, greyed until
// collected, each with a button to its detail popup.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_main_handbook.ccbi"; each entry reads the icon layout anew with the screen
// as owner (its members bind to that icon while it is filled). Types 0-3 are the generals of Wei,
// Shu, Wu and Qun, 4-7 weapons, defence, horses and treasures (QZ_DataShowPic's kinds). Reads the
// catalogue and collected lists on every refresh and keeps no copies.
class QZ_LayerShowPic : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_handbook.ccbi";
    static constexpr const char* kIconLayout = "ccbfiles/obj_handbook_icon.ccbi";
    static constexpr int kZOrder = 7;
    static constexpr int kDetailZOrder = 4;
    static constexpr unsigned kColumns = 5;
    static constexpr int kTabs = 10;

    static QZ_LayerShowPic* create();
    ~QZ_LayerShowPic() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void updateButtonSelect();
    void enterGer();
    void enterEquip();
    // Content heights: generals (n div 5 + 1) rows, equipment ceil(n / 5) + 0.1 rows.
    static float gerPageHeight(unsigned entries, float cellHeight);
    static float equipPageHeight(unsigned entries, float cellHeight);

    void onGerClicked(engine::Ref* sender, unsigned int event = 0);
    void onEquipClicked(engine::Ref* sender, unsigned int event = 0);
    void onWeiClicked(engine::Ref* = nullptr, unsigned int = 0) { selectType(0); }
    void onShuClicked(engine::Ref* = nullptr, unsigned int = 0) { selectType(1); }
    void onWuClicked(engine::Ref* = nullptr, unsigned int = 0) { selectType(2); }
    void onQunClicked(engine::Ref* = nullptr, unsigned int = 0) { selectType(3); }
    void onWeaponClicked(engine::Ref* = nullptr, unsigned int = 0) { selectType(4); }
    void onDefenceClicked(engine::Ref* = nullptr, unsigned int = 0) { selectType(5); }
    void onHorseClicked(engine::Ref* = nullptr, unsigned int = 0) { selectType(6); }
    void onTreasureClicked(engine::Ref* = nullptr, unsigned int = 0) { selectType(7); }
    void onDetailClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender, unsigned int event = 0);

    int getShowType() const { return m_showType; }
    engine::ScrollView* getScrollView() const { return m_scroll; }
    const engine::Size& getCellSize() const { return m_cellSize; }

private:
    QZ_LayerShowPic() = default;
    static bool isGerType(int type) { return type < 4; }
    void selectType(int type);
    // A new scroll view for a page of n entries of the height; the icon layout read once for the
    // cell size.
    void newPage(float height);
    // Reads the icon layout into the scroll view and fills it; false without an icon root.
    void addIcon(unsigned index, float height, const std::string& picture, int star, const std::string& name,
                 int tag, bool collected);
    void releaseIconMembers();
    static bool contains(engine::Array* list, uint16_t id);

    int m_showType = 0;
    engine::Size m_cellSize;
    engine::ScrollView* m_scroll = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pageGer = nullptr;
    engine::Node* m_pageEquip = nullptr;
    // btGer, btEquip, the four kingdoms, the four kinds.
    engine::ControlButton* m_tabs[kTabs] = {};
    // The icon being filled.
    engine::Node* m_cellSizeNode = nullptr;
    engine::Sprite* m_itemIcon = nullptr;
    engine::Node* m_iconFrame = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Node* m_detailButton = nullptr;
    engine::Node* m_invalid = nullptr;
};
