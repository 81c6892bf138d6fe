// The head of one emperor contest player: name, face and rebirth tag.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_EmperorData;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "obj_role_unit4". The face is the title's frame for the sex (kept as laid out without a
// title row); the rebirth tag shows the picture of its rebirth row (as laid out past the table).
// Comparing asks for another player's line-up; on the player's own head it shows "30000612".
class QZ_NodeEmperorHead : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeEmperorHead* create(QZ_EmperorData* record);
    ~QZ_NodeEmperorHead() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void setRoleName(const std::string& text);
    void onCompareClick(engine::Ref* sender);
    QZ_EmperorData* getRecord() const { return m_record; }

private:
    QZ_NodeEmperorHead() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_EmperorData* record);

    QZ_EmperorData* m_record = nullptr;  // retained
    engine::LabelTTF* m_roleName = nullptr;
    engine::Sprite* m_roleIcon = nullptr;
    engine::Sprite* m_pSpriteRebornTag = nullptr;
};
