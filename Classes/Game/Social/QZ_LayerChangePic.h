// The head-picture popup: the pictures the total talent level unlocks, four to a row.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_NodePicUnit;
namespace engine {
class ScrollView;
}

// Layout "ccbfiles/obj_main_talent.ccbi"; the unit layout is read once for "m_pNodeSize" (the
// cell). Added as a child of a scene or screen, it removes itself when one of its buttons closes
// it. The choice lives in the settings store under "talentPicId" (0: the title's face), stored
// only by a commit of a non-zero id.
class QZ_LayerChangePic : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_main_talent.ccbi";
    static constexpr const char* kSettingKey = "talentPicId";
    static constexpr unsigned kColumns = 4;

    static QZ_LayerChangePic* create();
    ~QZ_LayerChangePic() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setCurrentPicId(uint32_t picId) { m_currentPicId = picId; }
    uint32_t getCurrentPicId() const { return m_currentPicId; }
    void resetNodeChoose();
    // Builds the grid anew from the talent manager's picture rows.
    void initpicInfo();

    void onCloseClick(engine::Ref* sender, unsigned int event = 0);
    void onCommitClick(engine::Ref* sender, unsigned int event = 0);
    void onTalentClick(engine::Ref* sender, unsigned int event = 0);

    engine::ScrollView* getScrollView() const { return m_scroll; }
    const engine::Size& getCellSize() const { return m_cellSize; }
    engine::Array* getUnits() const { return m_units; }

private:
    QZ_LayerChangePic();

    uint32_t m_currentPicId = 0;
    uint32_t m_totalLevel = 0;
    bool m_foundFirstLocked = false;
    engine::Size m_cellSize;
    engine::Array* m_units;  // retained; the units of the grid
    engine::ScrollView* m_scroll = nullptr;
    engine::Node* m_pScrollNode = nullptr;
    engine::Node* m_pScrollSize = nullptr;
    engine::Node* m_pNodeSize = nullptr;
};
