// One head picture of the head-picture popup.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// The picture's state.
enum kPicStatus : int { kPicUnlocked = 0, kPicFirstLocked = 1, kPicLocked = 2 };

// Layout "ccbfiles/obj_main_talent3.ccbi"; its menu "m_pmenu" lets touches through so the grid can
// be dragged across the pictures.
class QZ_NodePicUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_main_talent3.ccbi";

    static QZ_NodePicUnit* create();
    ~QZ_NodePicUnit() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Unlocked: the picture in "m_pRoleCard", "m_pOpenLevel" hidden; the first locked: "60000059"
    // with the level; a later locked: "??".
    void initUnit(kPicStatus state, uint32_t picId, uint32_t level, const std::string& picture);
    void choosed();
    void unChoose();
    void onChooseClick(engine::Ref* sender);

    kPicStatus getStatus() const { return m_status; }
    uint32_t getPicId() const { return m_picId; }

private:
    QZ_NodePicUnit() = default;

    kPicStatus m_status = kPicUnlocked;
    uint32_t m_picId = 0;
    uint32_t m_level = 0;
    std::string m_picture;
    engine::LabelTTF* m_pOpenLevel = nullptr;
    engine::Sprite* m_pRoleCard = nullptr;
    engine::Node* m_pActive = nullptr;
};
