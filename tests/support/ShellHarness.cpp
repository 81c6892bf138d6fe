/*
 * Sets up a temporary folder, settings, shell and clock for a test, and detaches them again when
 * the harness goes.
 */
#include "support/ShellHarness.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/SettingKeys.h"
#include "Common/ShellCallHelper.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"

namespace testsupport {

ShellHarness::ShellHarness(double wallStart) : m_clock(wallStart) {
    // The old settings instance is dropped before the writable path changes, and settings are
    // fetched again only once the new folder exists.
    engine::SettingsStore::destroyInstance(false);
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path() + "writable/");
    engine::FileUtils::createDirectories(m_dir.path() + "writable");
    engine::FileUtils::getInstance()->setResourceRoot(m_dir.path() + "res/");
    engine::SettingsStore::getInstance()->setStringForKey(SettingKeys::kPackage, SettingKeys::kPackageValue);
    ShellCallHelper::getInstance()->setEnv(m_shell.env());
    engine::Clock::set(&m_clock);
}

ShellHarness::~ShellHarness() {
    QZ_DescriptionCommonTable::destroyInstance();
    // The clock and shell are members, destroyed after this body, so the global clock pointer and
    // the helper using the shell must go first.
    engine::Clock::set(nullptr);
    ShellCallHelper::destroyInstance();
    engine::SettingsStore::destroyInstance(false);
    engine::FileUtils::getInstance()->setResourceRoot("");
}

void ShellHarness::shipSoundTable() const {
    m_dir.write("res/xml/description/config.xml", "<root><f path=\"background_music.xml\"/></root>");
    m_dir.write("res/xml/description/background_music.xml",
                "<root><m id=\"0\" filepath=\"music/lobby.mp3\"/><m id=\"4\" filepath=\"sound/click.mp3\"/></root>");
    QZ_DescriptionCommonTable::destroyInstance();
}

}  // namespace testsupport
