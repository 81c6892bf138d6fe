// The button of one activity: in the hub's navigation row and in the entry screen's group cells.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class Sprite;
}  // namespace engine

// A client-screen button (static count above 0) draws the registry's activity at the position;
// otherwise event index - static count of the money events. Layout: the registry's button file
// when it names a ".ccbi" (relative, without "..", backslash or leading "/"; another name is
// logged and the default file used), else a frame of "btn_2.plist" on "obj_event_btn_8". Badges
// and hints exist only in some button layouts and follow their replies; a press opens the
// activity through the nearest entry screen above, else the nearest hub.
class QZ_LayerEventBtn : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerEventBtn* create(int index, int32_t staticCount, int type);
    ~QZ_LayerEventBtn() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size getSize() const;
    void setSelect(bool selected);
    bool isSelect() const;
    void onResetWnd() override;
    void onEventClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);

    int getIndex() const { return m_index; }
    bool isStatic() const { return m_static; }
    const std::string& getButtonFile() const { return m_file; }
    // The layout file a button file loads: itself when it is a safe ".ccbi" name, the default file
    // for an unsafe one, "" for a frame name.
    static std::string layoutOfFile(const std::string& file);

private:
    QZ_LayerEventBtn() = default;
    using QZ_LayerWindow::init;
    bool init(int index, int32_t staticCount);
    void setFrame(const std::string& frame);
    void applyBadge();
    void applyMonthCard();
    void energyHint(float dt);

    int m_index = 0;
    int32_t m_staticCount = 0;
    bool m_static = true;
    std::string m_file;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* size = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::MenuItemImage* m_pMenuItem = nullptr;
    engine::Node* m_pNodeTre = nullptr;
    engine::LabelTTF* m_pTreNumber = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::Node* m_pMonthCardEffect = nullptr;
    engine::Node* m_pOldUserEffect = nullptr;
};
