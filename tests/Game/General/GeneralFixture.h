// Shared set-up of the generals' data tests: a temp resource tree, texts, the wire harness, and
// every manager and stand-in destroyed before the engine's leak check.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlReader.h"
#include "Game/General/QZ_AttributeNameIndex.h"
#include "Game/General/GeneralText.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_DataShowPic.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_SkillManager.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "Game/Main/QZ_SceneMain.h"
#include "support/MainSceneCleanup.h"
#include "Common/ShellCallHelper.h"
#include "Game/UI/WarningManager.h"
#include "engine/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/WireHarness.h"
#include "support/XbTwin.h"

namespace generaltest {

// Texts the tests look for: title formats put the name between brackets.
inline const char* kTexts =
    "60000006=[god]\n60000007=<%s god>\n10000254=[saint]\n10000255=[elite]\n"
    "10000335=<%s saint>\n10000336=<%s elite>\n10000014=OK\n10000005=Fine\n10000162=Fail\n"
    "10000322=FeedFail\n10000323=NoFood\n60000287=NoRefresh\n"
    "50000052=StarFail2\n50000057=StarFail6\n50000053=StarFail3\n"
    "70000270=TreeFail1\n70000271=TreeFail\n70000275=LevelFail1\n";

// Singletons outlive a test, so whatever they hold would reach the next one. The recorded messages
// go too, which means a test has to read messages() before TearDown().
inline void destroyManagers() {
    QZ_GerManager::destroyInstance();
    QZ_StarGerManager::destroyInstance();
    EvolutionManager::destoryInstance();
    QZ_CallGeneralData::destroyInstance();
    QZ_DataShowPic::destroyInstance();
    QZ_TalentData::destroyInstance();
    QZ_SkillManager::purgeData();
    QZ_DestinyManager::purgeData();
    ItemManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_DataWanted::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    WarningManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_Message::purge();
    // The main scene's singletons go before ShellCallHelper because they can create it; in the
    // other order a new helper could be left behind.
    testsupport::destroyMainSceneSingletons();
    ShellCallHelper::destroyInstance();  // the main scene's float-window calls make it
}

// The directories and the log capture are members, so they exist before SetUp() and outlast
// TearDown(). Both can rely on them, and a derived fixture that overrides either method has to
// call this version.
class GeneralTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        // Dropping a FileUtils left from earlier makes the next getInstance() start without old
        // paths. Both roots are set before a test can touch a manager, because managers read their
        // tables through them.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setResourceRoot(res.path());
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(kTexts, std::strlen(kTexts));
        wire = std::make_unique<testsupport::WireHarness>();
        // Messages recorded up to here are dropped, so messages() holds what the test itself
        // causes.
        QZ_Message::sharedQZ_Message()->clearCalls();
    }
    void TearDown() override {
        // The managers go first, while the wire, the file access and the engine they may use still
        // exist. The engine goes last, as it was the first to come up.
        destroyManagers();
        wire.reset();
        engine::FileUtils::destroyInstance();
        testsupport::EngineFixture::TearDown();
    }

    QZ_GerManager* gers() { return QZ_GerManager::getInstance(); }
    std::string messages() const { return QZ_Message::sharedQZ_Message()->transcript(); }

    // A general record as 14027 and 10406 carry it.
    static testsupport::WireFrame& record(testsupport::WireFrame& f, uint64_t uid, uint16_t type, uint16_t rank,
                                          uint16_t level, uint32_t attack, uint64_t hp, uint64_t power, uint64_t exp) {
        // The argument order is the wire order, and one record takes 8+2+2+2+4+8+8+8 = 42 bytes.
        // The frame is passed by reference and handed back, so several records can be chained into
        // one reply.
        return f.u64(uid).u16(type).u16(rank).u16(level).u32(attack).u64(hp).u64(power).u64(exp);
    }
    // An owned general added directly.
    GerData* addGer(uint64_t uid, uint16_t type, uint16_t rank = 0, uint16_t level = 1) {
        GerData* g = new GerData();
        g->setGerID(uid);
        g->setGerTypeID(type);
        g->setGerQuallity(rank);
        g->setGerLevel(level);
        gers()->getGerDataArray()->addObject(g);
        g->release();
        return g;
    }
    // The owned generals' uids in display order, joined by spaces.
    std::string order() {
        std::string out;
        for (engine::Ref* r : *gers()->getGerDataArray()) {
            if (!out.empty()) out += ' ';
            out += std::to_string(static_cast<GerData*>(r)->getGerID());
        }
        return out;
    }
    // A general.xml of rows "<general .../>" given as text.
    void writeGenerals(const std::string& rows) { res.write("xml/general.xml", "<root>" + rows + "</root>"); }

    // Resources and written files have separate trees, so a file saved by the code under test does
    // not turn up among its resources.
    testsupport::TempDir res;
    testsupport::TempDir writable;
    testsupport::LogCapture log;
    // Held by pointer, unlike the members above, because it must be built after the engine is up
    // and dropped before the engine goes down.
    std::unique_ptr<testsupport::WireHarness> wire;
};

}  // namespace generaltest
