/*
 * Shows one mail or fight report of the store and turns button clicks into requests. The cell
 * keeps just the mail's id and looks the record up again on each refresh or click, so a mail that
 * has left the store meanwhile is met as null rather than as a stale pointer. Loading the layout
 * binds the nodes, onInitDidFinish adds the rich text box, and onResetWnd fills the cell for the
 * id set before it. Rewards and replies go through the mail window found among the cell's
 * ancestors, while fights go to the arena managers.
 */
#include "Game/Social/QZ_MailSubItem.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_DataPVPRank.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Social/MailIds.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Social/QZ_MailMainView.h"
#include "Game/UI/RichBox.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

using namespace MailIds;

namespace {
constexpr uint16_t kBeatBackRank = 65535;

// Accepts null because the layouts sharing this class need not contain each button.
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}
}  // namespace

QZ_MailSubItem* QZ_MailSubItem::create() {
    auto* cell = new QZ_MailSubItem();
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_MailSubItem::QZ_MailSubItem() { setWndccb(kCellLayout); }

// Gives back the references held on the rich box and on the bound nodes; a newly bound member
// needs its release here too.
QZ_MailSubItem::~QZ_MailSubItem() {
    engine::safeRelease(m_richBox);
    engine::safeRelease(m_pAgree);
    engine::safeRelease(m_pDelete);
    engine::safeRelease(m_pRefuse);
    engine::safeRelease(m_pReply);
    engine::safeRelease(m_pReplay);
    engine::safeRelease(m_pBeatBack);
    engine::safeRelease(m_pTake);
    engine::safeRelease(m_pRichBoxPosition);
    engine::safeRelease(m_pTime);
    engine::safeRelease(m_pMenu);
    engine::safeRelease(m_pSize);
    engine::safeRelease(m_pSelectNode);
    engine::safeRelease(m_pSelectMenuItem);
}

bool QZ_MailSubItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    QZ_BIND_MEMBER("Agree", engine::Node*, m_pAgree);
    QZ_BIND_MEMBER("Delete", engine::Node*, m_pDelete);
    QZ_BIND_MEMBER("Refuse", engine::Node*, m_pRefuse);
    QZ_BIND_MEMBER("Reply", engine::Node*, m_pReply);
    QZ_BIND_MEMBER("Replay", engine::Node*, m_pReplay);
    QZ_BIND_MEMBER("BeatBack", engine::Node*, m_pBeatBack);
    QZ_BIND_MEMBER("RichBoxPosition", engine::Node*, m_pRichBoxPosition);
    QZ_BIND_MEMBER("Take", engine::Node*, m_pTake);
    QZ_BIND_MEMBER("Time", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("menu", engine::Menu*, m_pMenu);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("m_pSelectNode", engine::Node*, m_pSelectNode);
    QZ_BIND_MEMBER("m_pSelectMenuItem", engine::MenuItemImage*, m_pSelectMenuItem);
    return false;
}

engine::SEL_MenuHandler QZ_MailSubItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("OnClickReply", QZ_MailSubItem::OnClickReply);
    QZ_BIND_MENU("OnClickTake", QZ_MailSubItem::OnClickTake);
    QZ_BIND_MENU("OnClickAgree", QZ_MailSubItem::OnClickAgree);
    QZ_BIND_MENU("OnClickDelete", QZ_MailSubItem::OnClickDelete);
    QZ_BIND_MENU("OnClickRefuse", QZ_MailSubItem::OnClickRefuse);
    QZ_BIND_MENU("OnClickReplay", QZ_MailSubItem::OnClickReplay);
    QZ_BIND_MENU("OnClickBeatBack", QZ_MailSubItem::OnClickBeatBack);
    QZ_BIND_MENU("onSelectClick", QZ_MailSubItem::onSelectClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_MailSubItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Runs once the layout's nodes are bound, since both the design size and the parent of the rich
// box come from them. The box is retained on its own, so the pointer stays valid even when the
// layout has no frame to add it to. It shows a loading text until the first refresh with a held
// mail.
void QZ_MailSubItem::onInitDidFinish() {
    QZ_LayerWindowEx::onInitDidFinish();
    if (m_pSize) m_designSize = m_pSize->getContentSize();
    m_richBox = RichBox::create();
    engine::safeRetain(m_richBox);
    if (m_richBox && m_pRichBoxPosition) {
        m_pRichBoxPosition->addChild(m_richBox);
        m_richBox->getRbContent().text = QZ_TextMgr::getText(kCellLoading);
        m_richBox->reparse();
    }
}

std::string QZ_MailSubItem::ageText(uint32_t now, uint32_t sent) {
    // A send time ahead of the server's clock counts as zero hours, which also keeps the unsigned
    // subtraction from wrapping.
    uint32_t hours = now > sent ? (now - sent) / 3600 : 0;
    uint32_t days = hours / 24;
    time_t t = static_cast<time_t>(now);
    struct tm local {};
    localtime_r(&t, &local);
    // Full days alone would miss a midnight passed in the remaining hours, so a remainder larger
    // than the local hour adds a day. At 10:00, a mail sent 14 hours ago gives 0 days and
    // remainder 14, and 10 < 14 makes it 1 day; one sent 30 hours ago gives 1 day and remainder 6,
    // and stays at 1.
    if (static_cast<uint32_t>(local.tm_hour) < hours % 24) ++days;
    if (days == 0) return QZ_GameInfo::GetDescription(kGameInfo, kToday);
    return QZ_Format::fill(QZ_GameInfo::GetDescription(kGameInfo, kDaysAgo), days);
}

void QZ_MailSubItem::onResetWnd() {
    // Cells are reused for mails of other types, so each button is hidden first and the switch
    // shows just what this type offers. With no mail held under the id, the cell stays without
    // buttons.
    for (engine::Node* n : {m_pAgree, m_pDelete, m_pRefuse, m_pReply, m_pTake, m_pBeatBack, m_pReplay, m_pSelectNode})
        show(n, false);
    const sMailCell* mail = QZ_MailData::getInstance()->queryMail(m_mailUid);
    if (!mail) return;
    switch (mail->type) {
        case kTypeNotice: show(m_pDelete, true); break;
        case kTypeReward:
            show(m_pTake, true);
            show(m_pSelectNode, true);
            break;
        case kTypeRequest:
        case kTypeRequest2:
            show(m_pRefuse, true);
            show(m_pAgree, true);
            break;
        case kTypePersonal:
            show(m_pReply, true);
            show(m_pDelete, true);
            show(m_pSelectNode, true);
            break;
        case kTypeAnswerable:
            show(m_pReply, true);
            show(m_pDelete, true);
            break;
        case kTypePvpReport:
            show(m_pReplay, true);
            // Needs all bits of the mask set, whereas the plunder case below is content with a
            // nonzero result.
            show(m_pBeatBack, (mail->reportFlags & kFlagsBeatBackPvp) == kFlagsBeatBackPvp);
            break;
        case kTypePlunderReport:
            show(m_pReplay, true);
            show(m_pBeatBack, (mail->reportFlags & kFlagBeatBackPlunder) != 0);
            break;
        default: break;
    }
    if (m_richBox && m_pRichBoxPosition) {
        engine::Size frame = m_pRichBoxPosition->getContentSize();
        sRbfContent& content = m_richBox->getRbContent();
        content.text = QZ_MailData::getInstance()->queryMailRbfContent(m_mailUid);
        // The text is laid out inside the frame's size, so both locks must be set before the
        // reparse.
        content.lockWidth = frame.width;
        content.lockHeight = frame.height;
        m_richBox->reparse();
        m_richBox->setPosition(engine::Point(0.0f, 0.0f));
    }
    // The age is measured against the server's clock, not the device's.
    if (m_pTime) m_pTime->setString(ageText(SocketClient::getInstance()->getServerTime(), mail->time));
}

// Copies the picture of the item's selected or disabled image onto its normal image, so the tick
// stays visible after the touch ends. If either image is not a sprite, or the source has no frame,
// the picture stays as it was.
void QZ_MailSubItem::showTick(bool on) {
    if (!m_pSelectMenuItem) return;
    engine::Node* image = on ? m_pSelectMenuItem->getSelectedImage() : m_pSelectMenuItem->getDisabledImage();
    auto* from = dynamic_cast<engine::Sprite*>(image);
    auto* to = dynamic_cast<engine::Sprite*>(m_pSelectMenuItem->getNormalImage());
    if (from && to && from->displayFrame()) to->setDisplayFrame(from->displayFrame());
}

void QZ_MailSubItem::setSelectStatus(bool on) {
    const sMailCell* mail = QZ_MailData::getInstance()->queryMail(m_mailUid);
    // These are the two types for which onResetWnd shows the tick; for others neither the flag nor
    // the picture changes.
    if (!mail || (mail->type != kTypeReward && mail->type != kTypePersonal)) return;
    m_isSelect = on;
    showTick(on);
}

QZ_MailMainView* QZ_MailSubItem::mailWindow() const {
    return engine::findAncestor<QZ_MailMainView>(this);
}

void QZ_MailSubItem::OnClickTake(engine::Ref*) {
    if (QZ_MailMainView* window = mailWindow()) {
        // The window's reward list is emptied and refilled from this mail before the request goes
        // out, so entries of an earlier take don't mix in. Without a window or a held mail the
        // request is still sent.
        window->clearRewards();
        if (const sMailCell* mail = QZ_MailData::getInstance()->queryMail(m_mailUid)) window->addRewards(*mail, false);
    }
    QZ_MailData::getInstance()->cs_mail_draw_reward(m_mailUid);
}

void QZ_MailSubItem::OnClickDelete(engine::Ref*) { QZ_MailData::getInstance()->cs_mail_delete(m_mailUid); }

// Turning a request down is the same message as deleting its mail.
void QZ_MailSubItem::OnClickRefuse(engine::Ref*) { QZ_MailData::getInstance()->cs_mail_delete(m_mailUid); }

void QZ_MailSubItem::OnClickAgree(engine::Ref*) { QZ_MailData::getInstance()->cs_mail_agree_friend(m_mailUid); }

// A mail no longer held is answered with an empty receiver.
void QZ_MailSubItem::OnClickReply(engine::Ref*) {
    // The editor is pushed as a layer of the mail window, so a cell outside one can't open it.
    QZ_MailMainView* window = mailWindow();
    if (!window) return;
    const sMailCell* mail = QZ_MailData::getInstance()->queryMail(m_mailUid);
    if (QZ_MailEdit* editor = QZ_MailEdit::create(mail ? mail->name : std::string())) window->pushLayer(editor, true);
}

void QZ_MailSubItem::OnClickReplay(engine::Ref*) {
    QZ_MailData* data = QZ_MailData::getInstance();
    // The request names the report by its tab as well as its id, and the tab is looked up from the
    // id.
    data->cs_hist_replay(data->queryMailTabel(m_mailUid), m_mailUid);
}

void QZ_MailSubItem::OnClickBeatBack(engine::Ref*) {
    QZ_MailData* data = QZ_MailData::getInstance();
    const sMailCell* mail = data->queryMail(m_mailUid);
    if (!mail) return;
    // The tab holding the report picks the kind of fight: the PVP report tab leads to the arena,
    // any other to a plunder fight.
    if (data->queryMailTabel(m_mailUid) == kTabPvpReports) {
        QZ_DataPVPRank* target = QZ_DataPVPRank::create();
        target->setRoleID(mail->roleID);
        target->name = mail->name;
        target->setRoleLevel(0);
        // The opponent built from the report is handed to the manager before the fight is
        // requested. The report carries no level, so 0 is set.
        QZ_DataPVPManager::getInstance()->setTarget(target);
        QZ_DataPVPManager::getInstance()->cs_pvp_fight(mail->roleID, kBeatBackRank);
    } else {
        // The plunder request also passes on the value that came with the report.
        QZ_TreasureScrambleManager::getInstance()->cs_plunder_fight(mail->roleID, mail->reportValue);
    }
}

void QZ_MailSubItem::onSelectClick(engine::Ref*) {
    // No type check is needed here, as the tick is shown just for types that can be selected.
    m_isSelect = !m_isSelect;
    showTick(m_isSelect);
}
