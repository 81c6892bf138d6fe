// The place node of a chapter map or of the adventure map: one chapter or encounter.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

class QZ_ChapterData;
class QZ_ExplorerData;
class QZ_LayerWindow;
class SerBuffer;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Menu;
class Sprite;
}

// Shows a chapter's state (open or closed, one to three stars, the fight marker), an encounter's
// (its rating, its countdown) or an event's (kinds 6 and 7: its name, begin countdown, stars and
// level; kind 10 a grey mark; kind 11 an encounter place); a touch asks the server for the chapter's dungeons and
// opens the dungeon popup in the hub's place, opens the encounter's panel, or offers to unlock a
// locked place. Each request registers its answer's number until the answer comes (or the node
// goes).
class QZ_NodeDungeonCooinate : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    // Place kind 9 (an empty place) when none is given.
    static QZ_NodeDungeonCooinate* create(int nodeType = 9);
    ~QZ_NodeDungeonCooinate() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Chapter places (kinds 0, 12, 13) compute their look once here; encounter places their stars.
    void setNodeId(int id);
    int getNodeId() const { return m_nodeId; }
    int getNodeType() const { return m_nodeType; }
    void setLabel(const std::string& text);
    // Shows the frame of "pic_chapter_1.plist" of that name in "coordinateNumber", when it exists.
    void setFrame(const std::string& frameName);
    // An encounter's close time (server seconds); from 0 on the countdown runs every second.
    void setCloseTime(int closeTime);
    int getCloseTime() const { return m_closeTime; }
    void setActive(bool active);
    bool isActive() const { return m_active; }
    bool isOpen() const { return m_open; }
    engine::Sprite* getSpriteBox() const { return m_pSpriteBox; }
    // The timeline played last ("" before any).
    const std::string& getTimeline() const { return m_timeline; }

    // "clickGo", "clickActive".
    void onGetChapterClick(engine::Ref* sender);
    // Requests with their answers registered first.
    void cs_explore_dungeon_list(uint16_t chapterID);
    void cs_explore_collect(uint16_t chapterID);
    void cs_explore_free();
    void onServerMsgRecv(engine::Node* node, void* data);
    // One countdown step (scheduled every second).
    void tickCountDown(float dt);
    // The box buttons of the unlock offer and of the bag check.
    void goExploreFree(engine::Ref* sender);
    void goTreasureBag(engine::Ref* sender);
    void goEquipmentBag(engine::Ref* sender);

    // The countdown's text of a number of seconds: "%d:%02d:%02d".
    static std::string countDownText(int seconds);
    // The bar's share of one day left, in steps of 1 %: floor(s / 864) / 100.
    static float dayShare(int seconds);

protected:
    QZ_NodeDungeonCooinate() = default;
    using engine::Node::init;
    bool init(int nodeType);
    bool isChapterPlace() const;
    // Kinds 6 (first world boss) and 7 (floor climbing): an event's record, level and countdown.
    bool isEventPlace() const;
    int eventLevelLimit() const;
    void showEventPlace();
    void tickEventCountDown(float dt);
    void onEventPlaceClick();
    void onEventAnswer(uint16_t number);
    QZ_ChapterData* chapter() const;
    QZ_ExplorerData* encounter() const;
    void showChapterState(QZ_ChapterData* chapter);
    void play(const char* timeline);
    void clearTimelineCallback();
    // Shows the time left in the label and bar of the countdown shown.
    void showTimeLeft(int seconds);
    // The countdown's end; false when it stops.
    bool onCountDownEnded();
    void onChapterInfo();
    void onEncounterDungeons();
    void onCollected(SerBuffer* buffer);
    void onPlaceUnlocked(SerBuffer* buffer);
    // The panel in the hub's sub-screen place (nothing without a hub among the parents).
    void showPanel(QZ_LayerWindow* panel);
    void resetAdventure(bool now);

    int m_nodeType = 9;
    int m_nodeId = 0;
    bool m_open = true;
    bool m_active = false;
    int m_closeTime = -1;
    bool m_collectSwitched = false;
    std::string m_timeline;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained

    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pNumber = nullptr;
    engine::LabelTTF* m_pCloseTime = nullptr;
    engine::Node* m_pTimeBar = nullptr;
    engine::LabelTTF* m_pCloseTime1 = nullptr;
    engine::Node* m_pTimeBar1 = nullptr;
    engine::Node* m_pStar[5] = {};
    engine::Node* m_pSize = nullptr;
    engine::Node* m_pNodeBattleWarn = nullptr;
    engine::Node* m_pNodeEndTime = nullptr;
    engine::Node* m_pNodeCloseTime = nullptr;
    engine::Node* m_pNodeLimit = nullptr;
    engine::LabelTTF* m_pLevelLimit = nullptr;
    engine::Sprite* m_pSpriteBox = nullptr;
    engine::Menu* m_pScrollMenu = nullptr;
};
