// Random bodies for the mail store's replies and pushes (11402 to 11531), several per input so
// that lists, pending ids and counts left by one reach the next, each then handed to the mail
// window, the report list and the editor on the shipped layouts as the registry would; afterwards
// the queries, the rich text of every record held and the screens' redraws.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Social/QZ_MailList.h"
#include "Game/Social/QZ_MailMainView.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {11402, 11407, 11409, 11411, 11421, 11431, 11441, 11443, 11502, 11511, 11521, 11531};

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_MailData::destroyInstance();
    fuzzsupport::endInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::shippedScreens("qz_fuzz_mail_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_MailData* mail = QZ_MailData::getInstance();
    QZ_MailMainView* window = QZ_MailMainView::create();
    QZ_MailList* list = QZ_MailList::create();
    QZ_MailEdit* editor = QZ_MailEdit::create("Liu");
    for (engine::Node* n : {static_cast<engine::Node*>(window), static_cast<engine::Node*>(list),
                            static_cast<engine::Node*>(editor)})
        if (n) scene->addChild(n);
    // A pending report, mail and batch for the replies to act on.
    mail->cs_hist_replay(4, data[0]);
    if (data[0] & 1) mail->cs_mail_delete_all({1, 2, data[0]}, (data[0] & 2) ? 2 : 5);
    fuzzsupport::forEachResponse(data + 1, size - 1, kNumbers, [&](uint16_t, SocketResponse* response) {
        mail->onServerMsgRecv(nullptr, response);
        if (window) window->onServerMsgRecv(nullptr, response);
        if (list) list->onServerMsgRecv(nullptr, response);
        if (editor) editor->onServerMsgRecv(nullptr, response);
    });
    for (uint8_t tab = 1; tab <= 5; ++tab)
        for (const auto& m : mail->getMails(tab)) {
            mail->queryMailRbfContent(m->mailID);
            mail->queryMailTabel(m->mailID);
        }
    mail->queryMailTotalUnRead();
    if (window) {
        window->onResetWnd();
        window->onSelectAllClick(nullptr);
        window->collectBatch();
    }
    if (list) {
        list->setCurrentTable(4);
        list->onResetWnd();
    }
    for (uint8_t tab = 0; tab <= 6; ++tab) {
        mail->cs_mail_more(tab);
        mail->cs_hist_more(tab);
        mail->cs_mail_info(tab);
    }
    teardown();
    return 0;
}
