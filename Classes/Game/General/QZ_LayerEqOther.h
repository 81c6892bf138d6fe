// One read-only page of the compare view: a general of another player's team with its items.
#pragma once

#include <cstdint>

#include "Game/General/EquipGerPage.h"
#include "Game/Team/TeamDataStruct.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_DestinyData;
namespace engine {
class Array;
class LabelTTF;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

// Layout "gui_equip_gerneral3". Draws the general of one position of the other team from the
// records it is given (name, card, level, attack, HP, power, stars, destinies, items, treasures
// always open, the lieutenants' bonus); destinies are tested against that team and its
// lieutenants, not the player's own. Taps on the card and the items do nothing.
class QZ_LayerEqOther : public EquipGerPage, public engine::SelectorResolver {
public:
    static constexpr int kRecords = 6;

    // records: the six positions of the other team (copied, each object referenced here).
    static QZ_LayerEqOther* create(const TeamDataStruct* records, engine::Array* lieutenants, int position,
                                   unsigned short attackBonus, unsigned short hpBonus);
    ~QZ_LayerEqOther() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    virtual bool init(const TeamDataStruct* records, engine::Array* lieutenants, int position,
                      unsigned short attackBonus, unsigned short hpBonus);

    bool IsFindInTeam(int gerType, bool flag) const;
    bool IsFindInItem(int itemID, const TeamDataStruct& record, bool flag) const;
    bool isActiveDestinyInLiteam(int gerType, bool flag) const;
    bool IsUnLockDestiny(QZ_DestinyData* destiny, const TeamDataStruct& record) const;
    // An invisible 48 x 48 menu item calling the selector on the page.
    engine::MenuItem* getMenuItem(engine::SEL_MenuHandler selector);

    void onTeamClicked(engine::Ref* sender);
    void onEquipClicked(engine::Ref* sender);
    void onNothingClick(engine::Ref* sender);

    int getPosition() const { return m_position; }
    engine::Node* getCardHolder() const { return m_pGerCard; }

    // Copies the general and item references of one record (the target keeps its own).
    static void copyRecord(TeamDataStruct& to, const TeamDataStruct& from);

private:
    QZ_LayerEqOther() = default;
    using QZ_LayerWindow::init;
    void showGeneral();

    TeamDataStruct m_records[kRecords];
    engine::Array* m_lieutenants = nullptr;  // retained
    int m_position = 0;
    unsigned short m_attackBonus = 0;
    unsigned short m_hpBonus = 0;

    engine::Node* m_pGerCard = nullptr;
    engine::Menu* m_pMenu = nullptr;
};
