// One day of the sign-in calendar: its reward, its double-VIP level and whether it is signed.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_index_sign_unit.ccbi". The number shown is the undoubled one. Its menu lets
// touches through, so a drag on a cell scrolls the calendar; a tap shows the reward's detail.
class QZ_NodeSignUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_index_sign_unit.ccbi";

    // type 1 item, 2 general; id the template id.
    static QZ_NodeSignUnit* create(uint64_t id, uint8_t type, uint32_t number, int doubleVip, bool isSigned, int day);
    ~QZ_NodeSignUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    uint64_t getData() const { return m_id; }
    engine::Size getSize() const;
    void onIconClick(engine::Ref* sender);

private:
    QZ_NodeSignUnit() = default;
    using QZ_LayerWindow::init;
    bool init(uint64_t id, uint8_t type, uint32_t number, int doubleVip, bool isSigned, int day);

    uint64_t m_id = 0;
    uint8_t m_type = 0;
    uint32_t m_number = 0;
    int m_doubleVip = 0;
    bool m_signed = false;
    int m_day = 0;
    engine::Sprite* m_pSpriteFace = nullptr;
    engine::Node* m_pSpriteQuality = nullptr;
    engine::Node* m_pElite = nullptr;
    engine::Node* m_cellSize = nullptr;
    engine::LabelTTF* m_pDoubleIntro = nullptr;
    engine::Node* m_pDoubleBackground = nullptr;
    engine::LabelTTF* m_pRewardName = nullptr;
    engine::LabelTTF* m_pRewardNum = nullptr;
    engine::Node* m_pSpritePiece = nullptr;
    engine::Node* m_pGot = nullptr;
    engine::Node* m_pNodeBossEffect = nullptr;
    engine::Menu* m_pmenu = nullptr;
};
