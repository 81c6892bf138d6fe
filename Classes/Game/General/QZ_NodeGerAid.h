// The general slot node of the line-up, lieutenant, assistant and other slot rows.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"

class GerData;
namespace engine {
class LabelTTF;
class Menu;
}

// One portrait in a row of slots: a general (face, quality colour, elite mark, badge), a slot that
// needs a general (add), or a closed slot with a text that says what opens it. Its type (0 to 18,
// one table in the source: layout, text, badges, tap host) decides what it shows and what a tap
// does: move the host screen to the slot, push the general list on the host, switch the command
// menu to the equipment page, or open the slot for reputation. Hosts are found among the node's
// ancestors; without one a tap does nothing, and on the line-up page showing a spare team every
// tap is ignored. Drawn around its origin.
//
// Opening for reputation (types 5, 9, 13) hears its reply (10457, or 15305 for type 9) from the
// request to the reply: success turns the node into its add form (5 -> 4, 9 -> 8, 13 -> 12), a
// refusal leaves it closed and drops the registration, so another node's later success does not
// turn this one.
class QZ_NodeGerAid : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kTypes = 19;

    static QZ_NodeGerAid* create(unsigned long long data, uint8_t type, bool windowMembers);
    // A general kind (types 17 and 18 are set afterwards by the caller).
    static QZ_NodeGerAid* createType(uint16_t gerType);
    // A general record drawn as it is, never looked up by uid (another player's, the compare view).
    static QZ_NodeGerAid* createType(GerData* ger, uint8_t type);
    ~QZ_NodeGerAid() override;

    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    virtual bool init(GerData* ger, uint8_t type);
    virtual bool init(uint16_t gerType);

    uint8_t getType() const { return m_type; }
    void setType(uint8_t type) { m_type = type; }
    uint8_t getIndex() const { return m_index; }
    void setIndex(uint8_t index) { m_index = index; }
    uint16_t getGerType() const { return m_gerType; }
    void setGerType(uint16_t type) { m_gerType = type; }
    uint8_t getGerPos() const { return m_gerPos; }
    void setGerPos(uint8_t pos) { m_gerPos = pos; }
    uint64_t getData() const { return m_data; }

    // Touches of the menu on or off; on also enables it and lets touches pass through.
    void setMenuTouch(bool on);
    void setActive(bool active);
    void setIsSelect(bool select);
    // The content size of "sprite_quality".
    engine::Size getNodeSize() const;
    // Type 17: the unique-skill marks of its general kind; any other type hides both.
    void resetGerStatusData();

    void onIconClick(engine::Ref* sender);
    // The confirm box's first button: the open request of the type.
    void goUnlock(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);

    bool isWaitingForOpen() const { return m_waiting != 0; }
    engine::Menu* getMenu() const { return m_pmenu; }
    engine::LabelTTF* getInfo() const { return m_pInfo; }
    engine::Node* getMember(const std::string& name) const;
    // The layout of a type's row ("ccbfiles/..."), or none for an unknown type.
    static const char* layoutOf(uint8_t type);

private:
    QZ_NodeGerAid() = default;
    void readLayout(const char* file);
    void releaseMembers();
    void passTouches();
    void showBadges();
    // Face, quality colour and elite mark of the general.
    void drawGeneral(GerData* ger);
    void openForReputation();
    void stopWaiting();
    // Replaces the closed look by the add form of the new type.
    void becomeAdd(const char* layout, uint8_t type);

    uint8_t m_type = 0;
    uint8_t m_index = 0;
    uint16_t m_gerType = 0;
    uint8_t m_gerPos = 0;
    uint64_t m_data = 0;
    bool m_windowMembers = false;
    uint16_t m_waiting = 0;  // the reply number heard, 0 when none

    engine::Node* m_spriteFace = nullptr;
    engine::Node* m_spriteQuality = nullptr;
    engine::Node* m_pElite = nullptr;
    engine::Menu* m_pmenu = nullptr;
    engine::Node* m_pNodActive = nullptr;
    engine::Node* m_pNodeMainGer = nullptr;
    engine::Node* m_pNodeLiGer = nullptr;
    engine::Node* m_pNodeAssisGer = nullptr;
    engine::LabelTTF* m_pInfo = nullptr;
    engine::Node* m_pNodeSelect = nullptr;
    engine::Node* m_pUniqueSkillInActive = nullptr;
    engine::Node* m_pUniqueSkillActive = nullptr;
};
