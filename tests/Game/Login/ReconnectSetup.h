// What the reconnection tests start from: the shell's version and MAC answers, the account in the
// server-list store and the update check done.
#pragma once

#include <gtest/gtest.h>

#include "Common/SettingKeys.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/SettingsStore.h"
#include "platform/ShellValue.h"
#include "support/ShellHarness.h"
#include "support/WireFrame.h"

namespace logintest {

// Account 4242 "caocao" with ticket "ticket-1" on server 7; version "1.0.5", MAC "aa:bb:cc".
inline void prepareReconnection(testsupport::ShellHarness& h) {
    h.shell().answer("JavaToCppHelper", "getVersion", platform::ShellValue::string("1.0.5"));
    h.shell().answer("JavaToCppHelper", "getMacAddress", platform::ShellValue::string("aa:bb:cc"));
    QZ_ServerList* store = QZ_ServerList::getInstance();
    store->setAccountID("4242");
    store->setValidTime(1700000123);
    store->setAccountName("caocao");
    store->initList("7", "1,server 7,7,h,1", "ticket-1");
    QZ_ServerList::setNowServerID(7);
    engine::SettingsStore::getInstance()->setBoolForKey(SettingKeys::kCheckedUpdate, true);
}

// The account login's fields are those of the store and the shell, in wire order, and no more.
inline void expectLoginFromTheStore(testsupport::WireFields f) {
    EXPECT_EQ(f.u32(), 4242u);
    EXPECT_EQ(f.u32(), 1700000123u);
    EXPECT_EQ(f.str(), "caocao");
    EXPECT_EQ(f.str(), "ticket-1");
    EXPECT_EQ(f.str(), "aa:bb:cc");
    EXPECT_EQ(f.u16(), 7);
    EXPECT_EQ(f.remaining(), 0u);
}

}  // namespace logintest
