// One mail of the mail window's list: its buttons by type, its rich text and its age.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class LabelTTF;
class Menu;
class MenuItemImage;
}  // namespace engine
class RichBox;
class QZ_MailMainView;

// Layout "obj_mail_type": buttons "Agree", "Delete", "Refuse", "Reply", "Replay", "BeatBack",
// "Take", the text's frame "RichBoxPosition", the label "Time", "menu", the design size "size"
// and the tick "m_pSelectNode" with its item "m_pSelectMenuItem". Bound to a mail by id (0: free);
// a refresh shows what the held mail offers.
class QZ_MailSubItem : public QZ_LayerWindowEx {
public:
    static QZ_MailSubItem* create();
    ~QZ_MailSubItem() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onInitDidFinish() override;
    void onResetWnd() override;

    virtual uint64_t getMailUid() const { return m_mailUid; }
    virtual void setMailUid(uint64_t id) { m_mailUid = id; }
    virtual bool getIsSelect() const { return m_isSelect; }
    virtual void setIsSelect(bool on) { m_isSelect = on; }
    // Ticks or unticks a cell of a reward or personal mail; others keep their state.
    void setSelectStatus(bool on);
    const engine::Size& getDesignSize() const { return m_designSize; }
    RichBox* getRichBox() const { return m_richBox; }
    // "Time": description 26 of "gameinfo.xml" for today, else 27 with the days.
    static std::string ageText(uint32_t now, uint32_t sent);

    void OnClickReply(engine::Ref* sender);
    void OnClickTake(engine::Ref* sender);
    void OnClickAgree(engine::Ref* sender);
    void OnClickDelete(engine::Ref* sender);
    void OnClickRefuse(engine::Ref* sender);
    void OnClickReplay(engine::Ref* sender);
    void OnClickBeatBack(engine::Ref* sender);
    void onSelectClick(engine::Ref* sender);

protected:
    QZ_MailSubItem();
    // The mail window this cell is in, or none.
    QZ_MailMainView* mailWindow() const;
    void showTick(bool on);

    uint64_t m_mailUid = 0;
    bool m_isSelect = false;
    engine::Size m_designSize;
    RichBox* m_richBox = nullptr;  // retained

    engine::Node* m_pAgree = nullptr;
    engine::Node* m_pDelete = nullptr;
    engine::Node* m_pRefuse = nullptr;
    engine::Node* m_pReply = nullptr;
    engine::Node* m_pReplay = nullptr;
    engine::Node* m_pBeatBack = nullptr;
    engine::Node* m_pTake = nullptr;
    engine::Node* m_pRichBoxPosition = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Node* m_pSize = nullptr;
    engine::Node* m_pSelectNode = nullptr;
    engine::MenuItemImage* m_pSelectMenuItem = nullptr;
};
