/*
 * Helpers with which popups block taps outside their buttons, hide and restore the main scene's
 * header, format durations, play sounds and leave a fight. They keep no state of their own: new
 * nodes are handed to the popup, and the scene, audio and caches are looked up at each call.
 */
#include "Game/UI/QZ_PopupFrame.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace QZ_PopupFrame {

void addModalBackdrop(engine::Node* popup, int priority) {
    QZ_MessageBox3* box = QZ_MessageBox3::create();
    if (!popup || !box) return;
    box->setTouchPriority(priority);
    box->removeAllChildren();
    box->setTouchEnabled(true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    box->setPosition(engine::Point(win.width / 2.0f, win.height / 2.0f));
    popup->addChild(box);
}

void addTapCatcher(engine::Node* popup) {
    if (!popup) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Node* normal = engine::Node::create();
    engine::Node* selected = engine::Node::create();
    normal->setContentSize(win);
    selected->setContentSize(win);
    // The item takes its extent from the nodes, so they are sized to the window first.
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, selected);
    popup->addChild(engine::Menu::createWithItem(item));
}

namespace {
void showHeader(bool shown) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    // Without a running main scene or a header the call does nothing, so a popup need not check
    // where it was opened.
    if (QZ_LayerRoleInfoHeader* header = main ? main->getLayerRoleInfoHeader() : nullptr) header->setVisible(shown);
}
}  // namespace

void hideRoleInfoHeader() { showHeader(false); }

void showRoleInfoHeader() { showHeader(true); }

std::string hoursMinutesSeconds(uint32_t seconds) {
    // For example, 90061 seconds give 25:01:01.
    return engine::formatString("%02u:%02u:%02u", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void leaveFightScene() {
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(),
                                            true);
    engine::Director::getInstance()->popScene();
    // Frames go before textures: a cached frame holds its texture, which would otherwise still
    // count as used.
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void playSoundEffect(int n) {
    // The entry number is narrowed to 16 bits, so n has to lie in 0 to 65535; an entry with an
    // empty path plays nothing.
    std::string path = QZ_GameInfo::GetConfigValue("background_music.xml", static_cast<uint16_t>(n), "filepath");
    if (!path.empty()) QZ_Audio::getInstance()->playEffect(path.c_str(), false);
}

}  // namespace QZ_PopupFrame
