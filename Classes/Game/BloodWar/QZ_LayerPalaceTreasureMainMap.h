// The palace treasure's chapter map: ten chapter buttons (tag = position) and their pass marks.
#pragma once

#include <cstdint>

#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

// Layout "obj_palace_map", centred on its own origin. Every layout sends 20324; 20325 (result 1)
// shows the pass marks. A button asks for the chapter of its position (20304; none: "90000260");
// 20305 failing shows "90000242" whoever asked, and 20305 success opens the chapter screen on the
// main screen only when this map asked.
class QZ_LayerPalaceTreasureMainMap : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerPalaceTreasureMainMap* create();
    ~QZ_LayerPalaceTreasureMainMap() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void updateChallengeState();
    void onServerMsgRecv(engine::Node* node, void* data);
    void onBattleClicked(engine::Ref* sender, unsigned int event);

    engine::Size getMapSize() const;
    engine::Node* getPassMark(int position) const {
        return position >= 1 && position <= PalaceTreasureIds::kMapPositions ? m_passMark[position - 1] : nullptr;
    }
    uint8_t getChapterRequested() const { return m_chapterRequested; }

private:
    QZ_LayerPalaceTreasureMainMap() = default;
    bool init() override;

    uint8_t m_chapterRequested = 0;
    engine::Node* m_mapSizeND = nullptr;
    engine::Node* m_mapND = nullptr;
    engine::Node* m_passMark[PalaceTreasureIds::kMapPositions] = {};
};
