// One level's drops in the guild boss drop list.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_coalitionlist_bossdrop.ccbi", drawn around its own origin: the level and
// up to eight rewards of the template (boss id, level); slot k shows reward k (items and generals;
// other kinds are logged and leave their slot empty).
class QZ_NodeUnionBossDrop : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_coalitionlist_bossdrop.ccbi";
    static constexpr int kSlots = 8;

    static QZ_NodeUnionBossDrop* create();
    ~QZ_NodeUnionBossDrop() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    int32_t getID() const { return m_id; }
    void setID(int32_t v) { m_id = v; }
    int32_t getLV() const { return m_lv; }
    void setLV(int32_t v) { m_lv = v; }
    void UpdateInfo();
    engine::Size getNodeSize() const;

private:
    int32_t m_id = 0;
    int32_t m_lv = 0;
    engine::Node* cellSize = nullptr;
    engine::LabelTTF* m_pLabelTitle = nullptr;
    engine::Node* itemIcon[kSlots] = {};
    engine::LabelTTF* itemDesc[kSlots] = {};
};
