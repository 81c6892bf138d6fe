// The general letters screen: one general's letter rank, its attack and HP bonuses now and at the
// next level, and the cost of the next level, raised one level per request.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
}  // namespace engine

// Layout "gui_main_gerletters" (timeline "rankup"). The general is the last one shown, kept in the
// settings under "KEY_GER_LETTERS_LAST_GER_ID" as decimal text (unreadable: none). Cost entries 0
// and 1 show coin (21100) and reputation (21102); entries from 2 fill the four slots. The shortage
// code says what the last short entry was: 0 none, 1 coin, 2 reputation, 3 gold, 4 an item (4
// before the first redraw). Hears 14506.
class QZ_LayerGerLetters : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_gerletters.ccbi";
    static constexpr const char* kLastGerKey = "KEY_GER_LETTERS_LAST_GER_ID";
    static constexpr int kStars = 7;
    static constexpr int kSlots = 4;
    enum Shortage { kEnough = 0, kShortCoin = 1, kShortReputation = 2, kShortGold = 3, kShortItem = 4 };

    static QZ_LayerGerLetters* create();
    ~QZ_LayerGerLetters() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onExit() override;
    void onResetWnd() override;

    void resetGerID(unsigned long long uid);
    uint64_t getGerID() const { return m_gerID; }
    int getShortage() const { return m_shortage; }
    // The bonus text of attribute entry index (0 attack, 1 HP) now and at the next level.
    std::string getAddAttrString(uint64_t uid, uint16_t index) const;

    void cs_ger_letter_level_upgrade();
    void sc_ger_letter_level_upgrade(SerBuffer* b);
    void onServerMsgRecv(engine::Node* node, void* data);

    void onCloseClicked(engine::Ref* sender);
    void onDetailClick(engine::Ref*) {}
    void onChangeGer(engine::Ref* sender);
    void onActionClicked(engine::Ref* sender, unsigned int event);

    engine::LabelTTF* getLabel(const std::string& member) const;
    engine::Sprite* getStar(int i) const { return i >= 1 && i <= kStars ? m_pStar[i - 1] : nullptr; }
    engine::Node* getCostIcon(int i) const { return i >= 1 && i <= kSlots ? m_pCostIcon[i - 1] : nullptr; }
    engine::LabelTTF* getCostName(int i) const { return i >= 1 && i <= kSlots ? m_pTextCostName[i - 1] : nullptr; }
    engine::Node* getCover(int i) const { return i >= 1 && i <= kSlots ? m_pCover[i - 1] : nullptr; }
    engine::Node* getEffect(int k) const { return k == 0 ? m_pEffect : m_pEffect1; }

private:
    QZ_LayerGerLetters() = default;
    void clearScreen();
    void showCosts(const class GerLetterData& letter);
    void onAnimation();

    uint64_t m_gerID = 0;
    int m_shortage = kShortItem;
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // retained

    engine::Node* m_pTitle = nullptr;
    engine::LabelTTF* m_pCurRankName = nullptr;
    engine::LabelTTF* m_pNextRankName = nullptr;
    engine::Node* m_pCard = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::Sprite* m_pStar[kStars + 1] = {};  // the last one stays empty (the head draws up to eight)
    engine::LabelTTF* m_pTextLevel = nullptr;
    engine::LabelTTF* m_pTextAttack = nullptr;
    engine::LabelTTF* m_pTextLife = nullptr;
    engine::Node* m_pCostIcon[kSlots] = {};
    engine::LabelTTF* m_pTextCostName[kSlots] = {};
    engine::Node* m_pCover[kSlots] = {};
    engine::LabelTTF* m_pCostMoney = nullptr;
    engine::LabelTTF* m_pCostRepu = nullptr;
    engine::Node* m_pNodeAction = nullptr;
    engine::Node* m_pEffect = nullptr;
    engine::Node* m_pEffect1 = nullptr;
};
