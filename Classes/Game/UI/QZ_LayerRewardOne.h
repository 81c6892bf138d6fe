// The single-reward popup: one item or one general as a large card, with optional share button,
// price and count-down.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Selectors.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Type 1 an item, 2 a general. A touch blocker at priority -60 lies under the layout; its buttons
// take priority -61. The callback (setTarget; the target is held weakly) runs on commit and on
// share with the target as argument. Callers push the popup on a window.
class QZ_LayerRewardOne : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kBlockerPriority = -60;
    static constexpr int kButtonPriority = -61;
    static constexpr int kShareEntry = 2;  // the share text of "xml/role_weibo.xml" for a new reward

    static QZ_LayerRewardOne* create(uint8_t type, uint16_t typeID, uint32_t num);
    static QZ_LayerRewardOne* createGer(uint8_t type, uint16_t typeID, uint32_t num);
    static QZ_LayerRewardOne* createGetGer(uint8_t type, uint16_t typeID, uint32_t num, uint32_t money,
                                           uint32_t countDownEnd);
    static QZ_LayerRewardOne* createNoShare(uint8_t type, uint16_t typeID, uint32_t num, uint8_t style);
    QZ_LayerRewardOne() = default;
    ~QZ_LayerRewardOne() override;
    using QZ_LayerWindow::init;

    virtual bool initNoShare(uint8_t type, uint16_t typeID, uint32_t num, uint8_t style);
    virtual bool initGer(uint8_t type, uint16_t typeID, uint32_t num);
    virtual bool init(uint8_t type, uint16_t typeID, uint32_t num);
    virtual bool initGetGer(uint8_t type, uint16_t typeID, uint32_t num, uint32_t money, uint32_t countDownEnd);
    QZ_DECLARE_LAYOUT_BINDING();

    virtual uint8_t getType() const { return m_type; }
    virtual void setType(uint8_t v) { m_type = v; }
    virtual uint16_t getTypeID() const { return m_typeID; }
    virtual void setTypeID(uint16_t v) { m_typeID = v; }
    virtual uint32_t getNum() const { return m_num; }
    virtual void setNum(uint32_t v) { m_num = v; }
    virtual uint16_t getShareType() const { return m_shareType; }
    virtual void setShareType(uint16_t v) { m_shareType = v; }
    virtual uint32_t getCountDownTick() const { return m_countDownTick; }
    virtual void setCountDownTick(uint32_t v) { m_countDownTick = v; }
    virtual bool getIsHideHead() const { return m_isHideHead; }
    virtual void setIsHideHead(bool v) { m_isHideHead = v; }

    void setTarget(engine::Ref* target, engine::SEL_CallFuncO selector);
    void onResetWnd() override;

    void onCommitClicked(engine::Ref* sender, unsigned int event);
    void onCloseClicked(engine::Ref* sender, unsigned int event);
    void onShareClicked(engine::Ref* sender, unsigned int event);
    // Writes the time left until countDownTick (server time) into "m_pCountDown", every second.
    void tickCountDown(float dt);

    // The layout file the popup was built from.
    const std::string& getLayoutFile() const { return m_layoutFile; }
    engine::Node* getCardHolder() const { return card; }
    engine::LabelTTF* getNameLabel() const { return name; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitle; }
    engine::LabelTTF* getMoneyLabel() const { return m_pMoney; }
    engine::LabelTTF* getCountDownLabel() const { return m_pCountDown; }
    engine::ControlButton* getYesButton() const { return m_pBtnYes; }
    engine::ControlButton* getNoButton() const { return m_pBtnNo; }

private:
    // Stores the reward, adds the blocker and the tap catcher and reads the layout.
    bool build(uint8_t type, uint16_t typeID, uint32_t num, const char* layout);
    void runCallback();
    void startCountDown(uint32_t countDownEnd);

    uint8_t m_type = 0;
    uint16_t m_typeID = 0;
    uint32_t m_num = 0;
    uint16_t m_shareType = 0;
    uint32_t m_countDownTick = 0;
    bool m_isHideHead = false;
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFuncO m_selector = nullptr;
    std::string m_layoutFile;

    engine::ControlButton* m_pBtnYes = nullptr;
    engine::ControlButton* m_pBtnNo = nullptr;
    engine::Node* card = nullptr;
    engine::LabelTTF* name = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pExp = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pMoney = nullptr;
    engine::LabelTTF* m_pCountDown = nullptr;
};
