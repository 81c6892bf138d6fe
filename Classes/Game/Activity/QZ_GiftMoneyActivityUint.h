// One rebate row: its name, status, up to three rebate lines and the claim button.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Activity/GiftMoneyIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_DataRebateInfo;
namespace engine {
class LabelTTF;
class MenuItem;
}  // namespace engine

// Layout "ccbfiles/obj_event_unit_6.ccbi". The claim registers the row for 11956 until its reply,
// which shows the granted amounts and marks the row for redraw.
class QZ_GiftMoneyActivityUint : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_GiftMoneyActivityUint* create();
    ~QZ_GiftMoneyActivityUint() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void setActivityID(uint8_t id);
    uint8_t getActivityID() const { return m_id; }
    engine::Size getSize() const;
    void onClickCollect(engine::Ref* sender);

private:
    QZ_GiftMoneyActivityUint() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void setStatus(uint8_t status);
    void setRebateInfoByIndex(const QZ_DataRebateInfo* line, int i);

    uint8_t m_id = 0;
    std::string m_statusTexts[GiftMoneyIds::kStates + 1];  // read once; the last for any other state
    bool m_textsRead = false;
    engine::LabelTTF* activity_name = nullptr;
    engine::LabelTTF* status = nullptr;
    engine::MenuItem* get_gift_btn = nullptr;
    engine::Node* size = nullptr;
    engine::Node* item[GiftMoneyIds::kLines] = {};
    engine::Node* m_pIcon[GiftMoneyIds::kLines] = {};
    engine::LabelTTF* name[GiftMoneyIds::kLines] = {};
};
