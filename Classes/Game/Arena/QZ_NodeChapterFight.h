// The unrivaled mode's dungeon popup: the current dungeon's name and monsters, fight and close.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "obj_dungeon_unit4"; one at a time (m_nLayerOrder counts it), pushed on the map by its
// schedule reply. "onFightClick" pushes the line-up, hiding the map; the daily-refresh push 15712
// asks to close it.
class QZ_NodeChapterFight : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // Open popups, 0 or 1; the PvE menu's and the guild screen's unrivaled entries set it to 0.
    static int m_nLayerOrder;

    // Null (nothing built) while another popup is open.
    static QZ_NodeChapterFight* create(int32_t dungeonId);
    ~QZ_NodeChapterFight() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onFightClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);
    // The line-up's end callback and the daily-refresh box's button.
    void closePopup(engine::Ref* sender = nullptr);
    int32_t getDungeonId() const { return m_dungeonId; }

private:
    explicit QZ_NodeChapterFight(int32_t dungeonId) : m_dungeonId(dungeonId) {}
    bool build();
    void onServerMsgRecv(engine::Node* node, void* data);

    int32_t m_dungeonId;
    bool m_counted = false;
    engine::LabelTTF* m_pChapterName = nullptr;
    engine::Node* m_pPos[6] = {};
};
