// The cross-server contest's bracket screen (PvP screen 36, state 0 and states 5 and above).
#pragma once

#include <climits>
#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_LayerOnesReport;
class QZ_OnesRec;
class SerBuffer;
namespace engine {
class ControlButton;
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}

// Layout "gui_main_kingsever". Shows one group from QZ_OnesData: the session, the stage and its
// count-down, the own support, the bracket from the last eight (QZ_NodeOnesBet) to the champion
// with a line per branch that lost the next round, and the replay buttons the state opens. Reads
// the history (12904) for QZ_LayerOnesReport, the price list (12933) for QZ_LayerOnesSupport and
// the emperor contest's bet record (12811) it asks for itself. A state reply of a sign-up state
// hands over to the sign-up screen; only the newest bracket screen sends the leave.
class QZ_LayerOnesFight : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerOnesFight* create();
    ~QZ_LayerOnesFight() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onResetWnd() override;

    virtual uint8_t getType() const { return m_type; }
    virtual void setType(uint8_t type) { m_type = type; }
    void removeReport() { m_report = nullptr; }
    QZ_LayerOnesReport* getReport() const { return m_report; }
    // Bracket slots: quarter-finals 0-3, semi-finals 4-5, the final 6 (none when empty).
    QZ_OnesRec* getSlot(int index) const;

    void onDetailClick(engine::Ref* sender, unsigned int event);
    void onBetResultClick(engine::Ref* sender, unsigned int event);
    void onReplay1_1Click(engine::Ref*, unsigned int) { openReplay(0, true); }
    void onReplay1_2Click(engine::Ref*, unsigned int) { openReplay(1, true); }
    void onReplay1_3Click(engine::Ref*, unsigned int) { openReplay(2, true); }
    void onReplay1_4Click(engine::Ref*, unsigned int) { openReplay(3, true); }
    void onReplay2_1Click(engine::Ref*, unsigned int) { openReplay(4, true); }
    void onReplay2_2Click(engine::Ref*, unsigned int) { openReplay(5, false); }
    void onReplay3_1Click(engine::Ref*, unsigned int) { openReplay(6, true); }
    void onPreClick(engine::Ref* sender, unsigned int event);
    void onPriceClick(engine::Ref* sender, unsigned int event);
    void onEightClick(engine::Ref* sender, unsigned int event);
    void onSkyClick(engine::Ref* sender);
    void onEarthClick(engine::Ref* sender);

    void timeTick(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);

    // Screens made so far in this process (the instance id of the next).
    static int LayerId;

private:
    QZ_LayerOnesFight();
    void fillBracket();
    void openReplay(int slot, bool toastWhenEmpty);
    void readHistory(SerBuffer* buffer);
    void readPriceList(SerBuffer* buffer);
    void askGroup(uint8_t group);
    void setSlot(QZ_OnesRec*& slot, QZ_OnesRec* rec);

    static constexpr int kSlots = 7;
    int m_id;
    uint8_t m_type = 0;
    int64_t m_lastAsk = INT64_MIN;  // server time of the last state request the count-down sent
    QZ_LayerOnesReport* m_report = nullptr;  // the open history screen; it clears this on closing
    QZ_OnesRec* m_slots[kSlots] = {};  // retained
    engine::SpriteFrame* m_tabFrames[4] = {};  // sky selected, sky normal, earth selected, earth normal
    engine::LabelTTF* m_pTimeCount = nullptr;
    engine::LabelTTF* m_pRound = nullptr;
    engine::LabelTTF* m_pBetRole = nullptr;
    engine::LabelTTF* m_pBetCoin = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pDes = nullptr;
    engine::LabelTTF* m_pEmperorName = nullptr;
    engine::Node* m_pLine[8] = {};
    engine::Node* m_pLine2[4] = {};
    engine::Node* m_pLine3[2] = {};
    engine::Node* m_pNode[8] = {};
    engine::Node* m_pNodeEmperor = nullptr;
    engine::ControlButton* m_pReplay[kSlots] = {};
    engine::MenuItemImage* m_pSkyButton = nullptr;
    engine::MenuItemImage* m_pEarthButton = nullptr;
};
