/*
 * Puts the engine's global state back to a known start: some singletons are destroyed, others
 * emptied in place, and settings such as the screen density return to a fixed value. EngineFixture
 * runs it on both sides of each test, so it has to bear two runs in a row.
 */
#include "support/EngineReset.h"

#include "Common/SocketClient.h"
#include "engine/AnimationCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/ClickSoundDelegate.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "engine/DrawRecorder.h"
#include "engine/HttpClient.h"
#include "engine/LabelBMFont.h"
#include "engine/LayoutReader.h"
#include "engine/MainThreadQueue.h"
#include "engine/MenuItem.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/ScissorState.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextInput.h"
#include "engine/TextureCache.h"

namespace testsupport {

void resetEngine() {
    SocketClient::destroyInstance();  // its timers live on the director's scheduler
    engine::HttpClient::destroyInstance();  // requests in flight hold their screens
    engine::Director::getInstance()->reset();
    engine::AnimationCache::getInstance()->removeAll();
    // A resolver left set would go on answering in the next test.
    engine::AnimationCache::getInstance()->setFrameResolver(nullptr);
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::LabelBMFont::purgeFontCache();
    engine::DrawRecorder::setEnabled(false);
    engine::DrawRecorder::clear();
    engine::ScissorState::reset();
    engine::ClickSoundDelegate::setFactory(nullptr);
    engine::NodeLoaderLibrary::destroyInstance();
    engine::LayoutReader::purgeDocumentCache();
    engine::MainThreadQueue::getInstance()->clear();
    engine::Device::setDPI(160);
    engine::TextInput::getInstance()->reset();
    engine::DrawPrimitives::reset();
    // Last, so that objects the steps above put in the pool are released as well.
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace testsupport
