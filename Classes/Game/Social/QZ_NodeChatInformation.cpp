/*
 * Turns one chat message into a formatted line and sizes the row to fit it. init() keeps the
 * message, reads the layout and hands the markup from lineText() to a RichBox, whose measured
 * height then sets the background's stretch and the row's content size. lineText() picks a
 * template by channel and sender, takes the office or title from prefixOf(), and fills in name,
 * text and local time. A click on the row uses the kept message to open a board for its sender.
 */
#include "Game/Social/QZ_NodeChatInformation.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildOfficalPositionTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Social/ChatIds.h"
#include "Game/Social/QZ_ChatData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Social/QZ_LayerChatBoard.h"
#include "Game/Social/QZ_LayerChatList.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/RichBox.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"

namespace {
// Works on its own copy and swaps single characters, so "{b}" becomes "<b>" with the length
// unchanged. It is applied to the template before filling, so braces typed in a name or message
// are not turned into brackets here.
std::string markup(std::string text) {
    for (char& ch : text) {
        if (ch == '{') ch = '<';
        else if (ch == '}') ch = '>';
    }
    return text;
}
}  // namespace

QZ_NodeChatInformation* QZ_NodeChatInformation::create(QZ_ChatData* message) {
    auto* row = new QZ_NodeChatInformation();
    return engine::autoreleasedIfInit(row, row->init(message));
}

QZ_NodeChatInformation::~QZ_NodeChatInformation() {
    engine::safeRelease(m_message);
    engine::safeRelease(scoller);
}

bool QZ_NodeChatInformation::init(QZ_ChatData* message) {
    // A null message makes init() fail, so later code can rely on m_message being set once a row
    // was created.
    if (!QZ_LayerWindow::init() || !message) return false;
    m_message = message;
    m_message->retain();
    m_root = QZ_LayoutFile::readInto(this, kLayout, this);
    if (scoller) {
        scoller->setTouchPriority(kMenuPriority);
        scoller->setSwallowsTouches(false);
    }
    // Without a root the row still counts as created, but it has no text box and getNodeSize()
    // returns an empty size.
    if (!m_root) return true;
    engine::Size rootSize = m_root->getContentSize();
    RichBox* box = RichBox::create();
    sRbfContent& content = box->getRbContent();
    content.text = lineText(message);
    // The width is fixed and the height left free, so long text wraps and grows downwards.
    // reparse() has to come before the height is measured, since the content was only just set.
    content.lockWidth = rootSize.width;
    content.isLockHeight = false;
    box->reparse();
    float real = box->calculateRealHeight();
    // Stretches the root vertically to the text: a root 40 high with text 100 high is scaled by
    // 2.5. A root of height 0 keeps its scale, which avoids dividing by zero.
    if (rootSize.height > 0) m_root->setScaleY(real / rootSize.height);
    m_root->setPosition(engine::Point(0, 0));
    box->setPosition(engine::Point(0, 0));
    addChild(box);
    setContentSize(engine::Size(rootSize.width, real));
    engine::log("rbcon:%f      realh:%f", rootSize.height, real);
    return true;
}

bool QZ_NodeChatInformation::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("scoller", engine::Menu*, scoller);
    return false;
}

engine::SEL_MenuHandler QZ_NodeChatInformation::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onClickRole", QZ_NodeChatInformation::onClickRole);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeChatInformation::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeChatInformation::getNodeSize() const { return m_root ? m_root->getContentSize() : engine::Size(); }

std::string QZ_NodeChatInformation::prefixOf(const QZ_ChatData* m) {
    std::string prefix;
    if (m->getChannel() == ChatIds::kGuild) {
        const QZ_GuildOfficalPositionTemplete* office =
            QZ_GuildDataManager::getInstance()->getOfficalPositionNameByID(m->getGuildJob());
        prefix = office ? office->getDescription() : QZ_TextMgr::getText(kNoOfficeKey);
    } else if (const QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(m->getTitle())) {
        prefix = title->getTitleName();
    }
    // Without a "[" find() returns npos and substr() keeps the whole name; "Lord[3]" becomes
    // "Lord", and a name starting with "[" becomes empty.
    return prefix.substr(0, prefix.find('['));
}

// A template 2 without its own row falls back to the built-in one, which takes the prefix as the
// others do, so it is filled like template 0.
std::string QZ_NodeChatInformation::lineText(const QZ_ChatData* m) {
    QZ_ChatDataManager* chat = QZ_ChatDataManager::getInstance();
    time_t seconds = static_cast<time_t>(m->getTime());
    // Zeroed first, so a failed time conversion leaves 0 for hour, minute and second instead of
    // undefined values.
    struct tm local = {};
    localtime_r(&seconds, &local);
    std::string prefix = prefixOf(m);
    std::string name = Util::escapeRbfText(m->getName());
    std::string text = Util::escapeRbfText(m->getText());
    int id = ChatIds::kTemplateOther;
    if (m->getChannel() == ChatIds::kGuild) {
        id = ChatIds::kTemplateGuild;
    } else {
        // The order decides: the guild channel wins over both names, and the emperor's template
        // wins over the player's own, so an emperor sees their own message in the emperor style.
        // The comparison uses the unescaped name, and an empty emperor name matches nobody.
        const std::string& emperor = QZ_MoneyEevntManager::getInstance()->getSignEmperor()->getEmperorName();
        if (!emperor.empty() && emperor == m->getName()) id = ChatIds::kTemplateEmperor;
        else if (m->getRoleID() == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID())) id = ChatIds::kTemplateOwn;
    }
    std::string format = chat->getTempleteByID(id);
    // Compared before markup() runs, because replaced braces could make the text differ from the
    // constant.
    bool builtIn = format == ChatIds::kBuiltInTemplate;
    format = markup(format);
    if (id == ChatIds::kTemplateEmperor && !builtIn)
        return QZ_Format::fill(format, name, text, local.tm_hour, local.tm_min, local.tm_sec);
    return QZ_Format::fill(format, prefix, name, text, local.tm_hour, local.tm_min, local.tm_sec);
}

void QZ_NodeChatInformation::onClickRole(engine::Ref*) {
    if (!m_message || m_message->getName() == QZ_RoleData::getInstance()->getName()) return;
    QZ_LayerChatList* chat = engine::findAncestor<QZ_LayerChatList>(this);
    // Does nothing outside a chat list, or while a player board is already its sub-layer, so
    // repeated clicks don't stack boards.
    if (!chat || dynamic_cast<QZ_LayerChatBoard*>(chat->getSubLayer())) return;
    if (QZ_LayerChatBoard* board = QZ_LayerChatBoard::create(m_message->getName(), m_message->getRoleID()))
        chat->pushLayer(board, false);
}
