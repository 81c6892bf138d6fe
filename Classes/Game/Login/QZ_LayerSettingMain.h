// The settings screen: a scrolling column of setting units chosen by the role's setting list, and
// the gift-code request.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ReplyReader;
class SerBuffer;
class ScrollViewEX;
namespace engine {
class Array;
class Layer;
}

// Main-screen type 8. Construction registers the screen for 12202. Layout
// "ccbfiles/gui_main_setting.ccbi" (member "panel"); the unit height is the height of the member
// "size" of "ccbfiles/obj_setting_unit01.ccbi", read only for it. Every entry and every dirty mark
// rebuilds the column: (platform unit,) the units of the setting bytes with the phone-number unit
// once before the first byte above 2 (or after the list), (FAQ unit); a unit whose condition fails
// adds nothing and leaves no gap.
class QZ_LayerSettingMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_setting.ccbi";
    static constexpr const char* kUnitSizeLayout = "ccbfiles/obj_setting_unit01.ccbi";
    static constexpr int kPhoneUnit = -1;

    ENGINE_CREATE_FUNC(QZ_LayerSettingMain)
    QZ_LayerSettingMain();
    ~QZ_LayerSettingMain() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onEnter() override;
    void onResetWnd() override;
    // Adds the unit of a setting type (kPhoneUnit: the phone-number unit) when its condition
    // holds, tagged with the next unit index.
    void addNodeToLayer(engine::Layer* container, int type);
    void onSoldClick(engine::Ref* sender);
    // An empty code is told and sends nothing (false).
    bool cs_gift_request(const std::string& code);
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_gift_request(SerBuffer* b);
    // The reward block of 12202 as RewardTempleteValue entries (a new autoreleased array).
    static engine::Array* readGiftRewards(SerBuffer* b);
    static engine::Array* readGiftRewards(ReplyReader& r);

    uint16_t getUnitCount() const { return m_unitCount; }
    float getUnitHeight() const { return m_unitHeight; }
    engine::Node* getPanel() const { return m_pPanel; }
    ScrollViewEX* getScrollView() const { return m_scrollView; }
    engine::Layer* getContainer() const { return m_container; }
    const std::string& getLastCode() const { return m_lastCode; }

private:
    void addUnit(engine::Layer* container, engine::Node* unit);

    engine::Node* m_pPanel = nullptr;
    engine::Node* m_pSize = nullptr;
    ScrollViewEX* m_scrollView = nullptr;  // a child of the panel
    engine::Layer* m_container = nullptr;  // the scroll view's content
    float m_unitHeight = 0.0f;
    uint16_t m_unitCount = 0;
    std::string m_lastCode;
};
