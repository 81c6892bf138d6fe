// The general detail popup: card, name, stars, rank and experience bars, level, attack, HP and
// four tabbed pages (skills, destinies, attributes, description).
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class GerData;
class GerTemplete;
class LieutenantData;
class SerBuffer;
class TeamDataStruct;
namespace engine {
class LabelTTF;
class MenuItemImage;
class ProgressTimer;
class Sprite;
}

// Built from "ccbfiles/gui_general_information.ccbi" for an owned general (createWithGerID) or a
// general kind nobody need own (create). Mode 1 (the arena's own line-up) takes attack and HP from
// the arena's record of the general and lists neither skill slot 2 nor 6. The caller adds the
// popup where it wants it; the close button removes it (after the frame).
//
// A line-up general whose attribute list is empty asks the server for it (10416) when its
// attribute tab is first pressed; the popup hears 10417 only from that request to its reply.
class QZ_LayerGerDetail : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kTabs = 4;
    static constexpr int kDestinies = 5;
    static constexpr int kAttributes = 16;

    // None when the type has no template.
    static QZ_LayerGerDetail* create(short typeID, int mode);
    // None (logged) when the uid is not an owned general.
    static QZ_LayerGerDetail* createWithGerID(long long uid, int mode);
    ~QZ_LayerGerDetail() override;

    QZ_DECLARE_LAYOUT_BINDING();
    using QZ_LayerWindow::init;  // the window base's, beside this one
    virtual bool init(long long uid, int mode);
    virtual bool init(short typeID, int mode);

    // Switches to the tab; false (nothing done) when it is the current one.
    bool changeByIndex(int tab);
    void onNodeSkillClick(engine::Ref* sender);
    void onNodeDestinyClick(engine::Ref* sender);
    void onNodeAttributeClick(engine::Ref* sender);
    void onNodeDiscribeClick(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender, unsigned int controlEvent);

    // 10416: u64 uid; hears 10417 until its reply.
    void cs_ger_detail(long long uid);
    void sc_ger_detail(SerBuffer* b);
    // One attribute of that type (an i16 read as a float) appended to the general's list.
    bool readValue(int type, SerBuffer* b, GerData* ger);
    void onServerMsgRecv(engine::Node* node, void* data);

    bool isTemplateView() const;
    uint64_t getGerUid() const { return m_uid; }
    int getMode() const { return m_mode; }
    int getCurrentTab() const { return m_tab; }
    bool isWaitingForDetail() const { return m_waiting; }
    bool isInLineup() const { return m_teamSlot || m_lieutenant; }
    engine::LabelTTF* getAttributeLabel(int n) const { return n >= 1 && n <= kAttributes ? m_attribute[n - 1] : nullptr; }
    engine::LabelTTF* getDestinyLabel(int row, int column) const;
    engine::Node* getStar(int n) const { return n >= 1 && n <= 8 ? m_stars[n - 1] : nullptr; }
    engine::ProgressTimer* getExpBar() const { return m_expBar; }
    engine::ProgressTimer* getRankBar() const { return m_rankBar; }
    engine::Node* getPage(int tab) const { return tab >= 0 && tab < kTabs ? m_pages[tab] : nullptr; }
    engine::Node* getSkillContainer() const;
    // The skill slots listed, top row first.
    const std::string& getSkillSlots() const { return m_skillSlots; }
    engine::LabelTTF* getLabel(const std::string& name) const;

    // The percentages of the two bars, as the popup computes them.
    static float expPercent(uint64_t exp, uint64_t low, uint64_t high);
    static float rankPercent(int quality);

private:
    QZ_LayerGerDetail() = default;
    void start();
    void fillOwned(GerData* ger, GerTemplete* t);
    void fillTemplate(GerTemplete* t);
    void addCard(engine::Node* card);
    void fillDestinies(GerTemplete* t, bool owned);
    void fillSkills(GerTemplete* t, int quality);
    void fillTalent(GerTemplete* t);
    void fillAttributeLines(GerData* ger, GerTemplete* t, bool inLineup);
    void rewriteAttributeLines(GerData* ger);
    void fillBars(float expPercent, float rankPercent);
    void stopWaiting();

    uint64_t m_uid = 0;
    int m_mode = 0;
    int m_tab = 0;
    bool m_waiting = false;
    TeamDataStruct* m_teamSlot = nullptr;     // the line-up's record, not owned
    LieutenantData* m_lieutenant = nullptr;  // the line-up's record, not owned
    engine::Node* m_pages[kTabs] = {};
    std::string m_captions[kAttributes];
    std::string m_skillSlots;
    engine::ProgressTimer* m_expBar = nullptr;   // a child of the replaced sprite's parent
    engine::ProgressTimer* m_rankBar = nullptr;  // the same
    engine::Node* m_skillView = nullptr;         // the skill scroll view, a child of its host

    engine::LabelTTF* m_pGerName = nullptr;
    engine::Sprite* m_pExpBar = nullptr;
    engine::Sprite* m_pQulity = nullptr;
    engine::Node* m_gerCard = nullptr;
    engine::Node* m_stars[8] = {};
    engine::LabelTTF* m_pTextLevel = nullptr;
    engine::LabelTTF* m_pTextAttack = nullptr;
    engine::LabelTTF* m_pTextLife = nullptr;
    engine::MenuItemImage* m_items[kTabs] = {};
    engine::Node* m_pNodeSkill = nullptr;
    engine::Node* m_pNodeDestiny = nullptr;
    engine::Node* m_pNodeAttruite = nullptr;
    engine::Node* m_pNodeDiscribe = nullptr;
    engine::Node* m_pSkillScoller = nullptr;
    engine::LabelTTF* m_destinyName[kDestinies] = {};
    engine::LabelTTF* m_destinyNeed[kDestinies] = {};
    engine::LabelTTF* m_destinyDetail[kDestinies] = {};
    engine::LabelTTF* m_pTalent = nullptr;
    engine::LabelTTF* m_attribute[kAttributes] = {};
    engine::LabelTTF* m_pdiscribe = nullptr;
};
