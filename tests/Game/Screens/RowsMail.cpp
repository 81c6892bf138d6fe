// Rows of mail (Classes/Game/Social): the mail icon on the main layer, the mail window with its
// cells, the report list with its cells, the "more" cell and the mail editor.
#include "Common/SerBuffer.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Social/QZ_MailEnter.h"
#include "Game/Social/QZ_MailList.h"
#include "Game/Social/QZ_MailMainView.h"
#include "Game/Social/QZ_MailReportSubItem.h"
#include "Game/Social/QZ_MailSelectMore.h"
#include "Game/Social/QZ_MailSubItem.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// Mail (11402) and report (11502) replies both go to the one shared QZ_MailData, so screens built
// afterwards find the data there without being handed it.
void deliver(uint16_t number, SerBuffer& body) { deliverReply(QZ_MailData::getInstance(), number, body); }

// Tab 1 holding one mail of that type (id 5, with an item for a reward mail), unread 1 on tab 1.
void oneMail(uint8_t type) {
    // The fields have no names on the wire, so the order and width of the writes are the format.
    // Changing one width shifts everything after it.
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT8(1);
    b.WriteUINT8(1);
    b.WriteUINT16(1);
    b.WriteUINT64(5);
    b.WriteUINT8(type);
    b.WriteUINT32(77);
    b.Write(std::string("Liu"));
    b.Write(std::string("hello"));
    b.WriteUINT32(1699990000);
    b.WriteUINT16(0);
    b.WriteUINT16(0);
    // The item count and the block below must agree. Type 2 writes 1 and then one item of 10 bytes
    // (two of item 30001); type 5 writes 0 and goes straight on to the closing fields.
    b.WriteUINT16(type == 2 ? 1 : 0);
    if (type == 2) {
        b.WriteUINT16(1);
        b.WriteUINT16(30001);
        b.WriteUINT32(2);
        b.WriteUINT16(0);
    }
    // Written for every type, after the mail and outside the condition: the unread part for tab 1.
    b.WriteUINT16(1);
    b.WriteUINT8(1);
    deliver(11402, b);
}

// The tab holding one report (id 9) with those flags.
void oneReport(uint8_t tab, uint8_t flags) {
    // Unlike oneMail, the tab is a parameter, and the caller must select the same tab on the list.
    // The rows use tab 4 with flags 0xD0 or 0x90, and tab 5 with 0x20.
    SerBuffer b;
    b.WriteUINT8(tab);
    b.WriteUINT8(1);
    b.WriteUINT16(1);
    b.WriteUINT64(9);
    b.WriteUINT8(flags);
    b.Write(std::string("Cao"));
    b.WriteUINT32(88);
    b.WriteUINT32(1699990000);
    b.WriteUINT16(12);
    b.WriteUINT16(0);
    deliver(11502, b);
}

// The mail window over tab 1 holding one mail of that type; its first cell.
engine::Node* mailCell(Ctx& c, uint8_t type) {
    // The mail is delivered before the window exists, so the window has it to show when its cells
    // are built.
    oneMail(type);
    QZ_MailMainView* window = QZ_MailMainView::create();
    c.push(window);
    if (!window) return nullptr;
    // Refreshes the window after the push, so that the cell cache is read only once it has been
    // filled from the delivered mail.
    window->onResetWnd();
    // An empty cache has no front element, so it gives nullptr. The cell is returned rather than
    // the window, which is why the rows list the cell's selectors, while a reply still shows
    // QZ_MailMainView leaving.
    return window->getCellCache().empty() ? nullptr : window->getCellCache().front();
}

// The report list of the tab holding one report; its first cell.
engine::Node* reportCell(Ctx& c, uint8_t tab, uint8_t flags) {
    oneReport(tab, flags);
    QZ_MailList* list = QZ_MailList::create();
    c.push(list);
    if (!list) return nullptr;
    // The tab is chosen before the refresh, since the refresh builds cells for the current tab.
    // With another tab the report just delivered would not be among them.
    list->setCurrentTable(tab);
    list->onResetWnd();
    return list->getCellCache().empty() ? nullptr : list->getCellCache().front();
}

}  // namespace

QZ_SCREEN_ROWS(mail) = {
    {"QZ_MailEnter", "", [](Ctx& c) -> engine::Node* {
         // The icon belongs to the main layer, so the whole main scene has to run first. A missing
         // scene, or a main layer of another class, ends in nullptr through the two checks below.
         c.run(QZ_SceneMain::scene());
         QZ_SceneMain* m = QZ_SceneMain::getRunning();
         oneMail(1);
         auto* main = m ? dynamic_cast<QZ_LayerMain*>(m->getLayerMain()) : nullptr;
         return main ? main->getMailEnter() : nullptr; },
        "OnClickOpenMail: +QZ_MailMainView, -QZ_LayerMain, send 11401, removeALLMessage, wait(15)\n"},
    {"QZ_MailMainView", "", [](Ctx& c) {
         oneMail(2);
         return c.push(QZ_MailMainView::create()); },
        "OnSelectSystem: +QZ_MailSubItem, -QZ_MailSubItem, send 11401, removeALLMessage, wait(15)\n"
        "OnSelectPreson: -QZ_MailSubItem, send 11401, removeALLMessage, wait(15)\n"
        "OnSelectUnion: -QZ_MailSubItem, send 11401, removeALLMessage, wait(15)\n"
        "OnClose: -QZ_MailMainView\n"
        "OnWriteNewMail: +QZ_MailEdit, -QZ_MailMainView\n"
        "onAutoGetClick: ran\n"
        "onSelectAllClick: ran\n"},
    {"QZ_MailSubItem", "reward", [](Ctx& c) { return mailCell(c, 2); },
        "OnClickAgree: hidden\n"
        "OnClickRefuse: hidden\n"
        "OnClickReply: hidden\n"
        "OnClickDelete: hidden\n"
        "OnClickTake: send 11406, removeALLMessage, wait(15)\n"
        "OnClickReplay: hidden\n"
        "OnClickBeatBack: hidden\n"
        "onSelectClick: ran\n"},
    {"QZ_MailSubItem", "personal", [](Ctx& c) { return mailCell(c, 5); },
        "OnClickAgree: hidden\n"
        "OnClickRefuse: hidden\n"
        "OnClickReply: +QZ_MailEdit, -QZ_MailMainView\n"
        "OnClickDelete: send 11408, removeALLMessage, wait(15)\n"
        "OnClickTake: hidden\n"
        "OnClickReplay: hidden\n"
        "OnClickBeatBack: hidden\n"
        "onSelectClick: ran\n"},
    {"QZ_MailSubItem", "request", [](Ctx& c) { return mailCell(c, 3); },
        "OnClickAgree: send 11440, removeALLMessage, wait(15)\n"
        "OnClickRefuse: send 11408, removeALLMessage, wait(15)\n"
        "OnClickReply: hidden\n"
        "OnClickDelete: hidden\n"
        "OnClickTake: hidden\n"
        "OnClickReplay: hidden\n"
        "OnClickBeatBack: hidden\n"
        "onSelectClick: hidden\n"},
    {"QZ_MailReportSubItem", "arena", [](Ctx& c) { return reportCell(c, 4, 0xD0); },
        "OnClickBeatBack: send 10804, removeALLMessage, wait(15)\n"
        "OnClickReplay: send 11520, removeALLMessage, wait(15)\n"},
    {"QZ_MailReportSubItem", "robbery", [](Ctx& c) { return reportCell(c, 5, 0x20); },
        "OnClickBeatBack: send 10915, removeALLMessage, wait(10)\n"
        "OnClickReplay: send 11520, removeALLMessage, wait(15)\n"},
    {"QZ_MailSelectMore", "", [](Ctx& c) {
         // The tab byte in oneMail is 1, so the same tab is set on the cell below before it is
         // pushed.
         oneMail(1);
         QZ_MailSelectMore* more = QZ_MailSelectMore::create();
         if (more) more->setCurrentTable(1);
         return c.push(more); },
        "OnClickMore: send 11430, removeALLMessage, wait(15)\n"},
    {"QZ_MailList", "", [](Ctx& c) {
         // Here the list itself is the screen under test, so no cell is fetched and no refresh is
         // called, unlike in reportCell.
         oneReport(4, 0x90);
         QZ_MailList* list = QZ_MailList::create();
         if (list) list->setCurrentTable(4);
         return c.push(list); },
        "(no selectors)\n"},
    {"QZ_MailEdit", "", [](Ctx& c) { return c.push(QZ_MailEdit::create("Liu")); },
        "OnClickClose: -QZ_MailEdit\n"
        "OnClickPreson: ran\n"
        "OnClickUnion: ran\n"
        "OnClickFriend: +QZ_LayerFriend, -QZ_MailEdit\n"
        "onInputClick: ran\n"
        "OnClickSend: toast(30000748)\n"},
};

// MailIds holds only constants, so there is nothing to create or click and no row can be written
// for it.
QZ_SCREEN_OMISSIONS(mail) = {
    {"MailIds", "constants of the mail screens' layout names; not a class"},
};

}  // namespace screentest
