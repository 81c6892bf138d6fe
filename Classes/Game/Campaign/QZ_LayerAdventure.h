// The adventure map (hub screen 18): eight places for encounters, four shop spots, the explore
// button, the explore-use counter and the auto-explore switch.
#pragma once

#include <string>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_ExplorerData;
class QZ_NodeDungeonCooinate;
namespace engine {
class Array;
class LabelTTF;
class MenuItemImage;
}

// Tag 108 in the hub. Layout "ccbfiles/gui_main_chapter_1.ccbi". Every fill places the current
// encounters that have not closed: shops (types 2, 3, 14, 17) on their spots, type 16 nowhere,
// the others in their kept place on a refresh or the first empty of places 0-7, one with no
// free place in place 8; then empty places up to 8 - locked, locked places after them. The
// locked count is 3 - the role's free-place count, read at every fill.
class QZ_LayerAdventure : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kTag = 108;
    static constexpr int kPlaces = 9;
    static constexpr int kSearchedPlaces = 8;

    static QZ_LayerAdventure* create(bool isFirst);
    ~QZ_LayerAdventure() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void tickTime(float dt);
    void onAotuResearchClick(engine::Ref* sender);

    // The holder of place 0-8, or null.
    engine::Node* getPlace(int index) const { return index >= 0 && index < kPlaces ? m_pChapter[index] : nullptr; }
    engine::Node* getShopSpot(int type) const;
    engine::Node* getFindHolder() const { return m_pNodeFind; }
    engine::Array* getPlaceNodes() const { return m_placeNodes; }
    // "m_pSearchRecover"'s minutes and seconds to the next explore use.
    static std::pair<int, int> recoveryLeft();

protected:
    QZ_LayerAdventure() = default;
    using QZ_LayerWindow::init;
    bool init(bool isFirst);

private:
    void fill(bool refresh);
    void clearPlaces();
    void showSearchCount();
    void showAutoSwitch();
    void nextDialog();

    bool m_isFirst = false;
    std::vector<std::string> m_dialogs;
    size_t m_dialogIndex = 0;
    engine::Array* m_placeNodes = nullptr;  // retained, QZ_NodeDungeonCooinate of encounters

    engine::Node* m_pChapter[kPlaces] = {};
    engine::LabelTTF* m_pSearchCount = nullptr;
    engine::LabelTTF* m_pSearchRecover = nullptr;
    engine::LabelTTF* m_pSearchVipLimit = nullptr;
    engine::Node* m_pNodeFind = nullptr;
    engine::Node* m_pChapterItem = nullptr;
    engine::Node* m_pChapterGer = nullptr;
    engine::Node* m_pChapterSter = nullptr;
    engine::Node* m_pChapterCommon = nullptr;
    engine::Node* m_pItemShopBack = nullptr;
    engine::Node* m_pGerShopBack = nullptr;
    engine::Node* m_pSterShopBack = nullptr;
    engine::Node* m_pCommonShopBack = nullptr;
    engine::MenuItemImage* m_pMenuAuto = nullptr;
};
