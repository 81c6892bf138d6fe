// The detail panel of one encounter: shown when an explore finds it and when the player touches
// it; from it the player enters the encounter or gives it up.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_ExplorerData;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
}

// Layout "ccbfiles/gui_main_adventure_3.ccbi" over a modal backdrop; its timeline "find" runs at
// once and, in auto mode, its end presses OK. Entering acts by the current record of the id: a
// fight chapter asks for its dungeons (10504) and opens their popup in the hub; shops and collect
// encounters open their panel in the hub's place (the item shop after the bag check). OK opens the
// next encounter still to show, else the level-up when the level rose, else refreshes the map.
class QZ_NodeAdventureDetail : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kZOrder = 4;

    static QZ_NodeAdventureDetail* create(QZ_ExplorerData* record);
    ~QZ_NodeAdventureDetail() override;
    QZ_DECLARE_LAYOUT_BINDING();

    QZ_PROPERTY(int32_t, PreLevel)
    QZ_PROPERTY(int32_t, PreDis)
    QZ_PROPERTY(int32_t, PreEnergy)

public:
    void onChapterClick(engine::Ref* sender);
    void onOKClick(engine::Ref* sender);
    void onGiveUpCilck(engine::Ref* sender);
    void cs_explore_dungeon_list(uint16_t chapterID);
    void cs_explore_giveup_encounter(uint16_t chapterID);
    void onServerMsgRecv(engine::Node* node, void* data);
    void goTreasureBag(engine::Ref* sender);
    void goEquipmentBag(engine::Ref* sender);

    uint16_t getChapterID() const { return m_id; }

protected:
    QZ_NodeAdventureDetail() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_ExplorerData* record);

private:
    void findOver();
    void showInHub(QZ_LayerWindow* panel);

    uint16_t m_id = 0;
    engine::LayoutAnimationManager* m_animation = nullptr;  // owned (readInto hands it retained)
    engine::Sprite* m_pChapterCard = nullptr;
    engine::Sprite* m_pStar[5] = {};
    engine::LabelTTF* m_pChapterName = nullptr;
    engine::LabelTTF* m_pDescribe = nullptr;
    engine::Node* m_pNodeGoing = nullptr;
};
