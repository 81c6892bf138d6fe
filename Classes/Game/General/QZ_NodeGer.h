// A general's icon: face, level, rank, quality tint, elite frame and unique-skill marks.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class LabelTTF;
class Menu;
}

// Built from "ccbfiles/obj_general_icon.ccbi" for a general type (with a level and a rank) or for
// an owned general; used in lists, line-ups, rewards and reports everywhere. It answers no click
// of its own ("onIconClick" does nothing): the screen holding it decides what a touch does, and
// its menu's touches start switched off. The display rules are GerDisplay's.
class QZ_NodeGer : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    // None (logged) when the type is not in the generals' table.
    static QZ_NodeGer* create(unsigned short typeID, short level, short rank);
    // None (logged) when the general is not owned or its type has no template.
    static QZ_NodeGer* create(unsigned long long uid);
    ~QZ_NodeGer() override;

    // The type form; the plain init is the uid form (the uid set first).
    virtual bool init(unsigned short typeID, short level, short rank);
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Redraws for other data on the loaded layout; in status mode the unique-skill marks follow
    // updateByGerStatus with the remembered role, otherwise they are hidden.
    void onRestData(unsigned short typeID, short level, short rank);
    // Status mode for that role (0: the player) with the unique-skill marks of the type.
    void updateByGerStatus(uint16_t roleId, uint16_t typeID);
    void setMenuTouch(bool on);
    // The uid (0 when made from a type).
    uint64_t getGerID() const { return m_uid; }
    // The content size of the elite frame member (zero without it).
    engine::Size getSize() const;

    uint16_t getGerTypeID() const { return m_type; }
    short getGerLevel() const { return m_level; }
    short getGerQuality() const { return m_rank; }
    bool isStatusMode() const { return m_statusMode; }
    uint16_t getStatusRoleId() const { return m_statusRoleId; }
    engine::LabelTTF* getLevelLabel() const { return m_textLevel; }
    engine::LabelTTF* getRankLabel() const { return m_textRank; }
    engine::Node* getQualitySprite() const { return m_spriteQuality; }
    engine::Node* getEliteFrame() const { return m_pElite; }
    engine::Node* getFace() const { return m_spriteFace; }
    engine::Menu* getMenu() const { return m_pmenu; }
    engine::Node* getUniqueSkillInActive() const { return m_pUniqueSkillInActive; }
    engine::Node* getUniqueSkillActive() const { return m_pUniqueSkillActive; }

    void onIconClick(engine::Ref* sender);

private:
    QZ_NodeGer() = default;
    void readLayout();
    // Steps 2 to 7 of the type form; false when the template is missing.
    bool drawData(unsigned short typeID, short level, short rank, bool blankLevel);
    void hideUniqueSkill();

    uint64_t m_uid = 0;
    uint16_t m_type = 0;
    short m_level = 0;
    short m_rank = 0;
    bool m_statusMode = false;
    uint16_t m_statusRoleId = 0;
    bool m_layoutRead = false;

    engine::Node* m_spriteFace = nullptr;
    engine::Node* m_spriteQuality = nullptr;
    engine::Node* m_spriteElite = nullptr;
    engine::LabelTTF* m_textLevel = nullptr;
    engine::LabelTTF* m_textRank = nullptr;
    engine::Menu* m_pmenu = nullptr;
    engine::Node* m_pElite = nullptr;
    engine::Node* m_pUniqueSkillInActive = nullptr;
    engine::Node* m_pUniqueSkillActive = nullptr;
};
