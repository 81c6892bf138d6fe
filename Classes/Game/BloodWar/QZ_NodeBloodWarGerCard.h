// The small card of one blood-war general: face, quality frame and an optional skill icon.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

// Layout "obj_bloodwar_ger_icon". The kind names where the general is looked up: 0 the picked
// generals, 1 and 2 the live series' own and other side, 3 and 4 the replay item's, 5 and 6 the
// report whose replay id is the card's id; a general not found (or another kind) leaves the card
// blank. A tap, while clicks are on, opens the general popup of the card's uid, type and id.
class QZ_NodeBloodWarGerCard : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeBloodWarGerCard* create(uint64_t uid, int kind, int id);
    ~QZ_NodeBloodWarGerCard() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual bool getClick() const { return m_click; }
    virtual void setClick(bool click) { m_click = click; }
    virtual uint64_t getGerUID() const { return m_uid; }
    virtual void setGerUID(uint64_t uid) { m_uid = uid; }
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }

    engine::Size getNodeSize() const;
    void setSkillIcon(int skillID);
    void onIconClick(engine::Ref* sender);

    bool isDrawn() const { return m_drawn; }
    engine::Node* getSkillMark() const { return m_skillMark; }
    engine::Sprite* getQualitySprite() const { return m_quality; }

private:
    QZ_NodeBloodWarGerCard() = default;
    bool init(uint64_t uid, int kind, int id);
    void draw();

    uint64_t m_uid = 0;
    int m_kind = 0;
    int m_id = 0;
    bool m_click = true;
    int m_type = 0;
    bool m_drawn = false;
    engine::Menu* m_pmenu = nullptr;
    engine::Node* m_nodeSize = nullptr;
    engine::Sprite* m_face = nullptr;
    engine::Node* m_skillMark = nullptr;
    engine::Sprite* m_quality = nullptr;
    engine::Sprite* m_skillIcon = nullptr;
};
