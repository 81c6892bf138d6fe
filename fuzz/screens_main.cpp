// The screen sequence fuzzer (ScreenSequence.h) over the login, main, toolkit, mail, social,
// sharing and picture screens.
#include "Game/Login/QZ_SceneLoading.h"
#include "ScreenSequence.h"
#include "ScreenTable.h"

QZ_SCREEN_FAMILY("RowsLogin.cpp", "RowsMain.cpp", "RowsUI.cpp", "RowsMail.cpp", "RowsSocial.cpp", "RowsShare.cpp",
                 "RowsChartsPictures.cpp")

namespace screentest {

// The loading, which makes every manager and waits for their first replies (it has no layout).
QZ_SCREEN_ROWS(fuzz_main) = {
    {"QZ_SceneLoading", "loading", [](Ctx& c) { return c.add(QZ_SceneLoading::create()); }, "(no selectors)\n"},
};

}  // namespace screentest

QZ_SCREEN_PARTS(main) = {
    {"QZ_MailSelectMore", "the mail list's last row, whose button shows only while the list has more to ask for"},
};
