#include "platform/NativeEntries.h"

#include <string>

#include "Common/GameApplication.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_WeChatManager.h"
#include "Common/SettingKeys.h"
#include "Common/ShellCallHelper.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/NotificationCenter.h"
#include "engine/SettingsStore.h"
#include "engine/String.h"
#include "platform/GLState.h"
#include "platform/PlatformLog.h"
#include "platform/ShellEntryHop.h"

using platform::ShellEnv;
using platform::ShellObject;

namespace {

void onMain(const char* entry, void (WeiboManager::*call)()) {
    platform::postToMainThread(entry, [call] { (WeiboManager::getInstance()->*call)(); });
}

void onPlatform(const char* entry, void (QZ_SDKPlatform::*call)()) {
    platform::postToMainThread(entry, [call] { (QZ_SDKFactory::getInstance()->getSDKPlatform()->*call)(); });
}

// The background and foreground entries call the platform directly, as the shell expects; one
// that arrives on another thread hops to the main thread instead, since the platform's work
// reads the settings, the role and the shell handle, which live there.
void direct(const char* entry, void (QZ_SDKPlatform::*call)()) {
    if (!engine::MainThreadQueue::isMainThread()) {
        onPlatform(entry, call);
        return;
    }
    if (engine::Director::getInstance()->getRunningScene())
        (QZ_SDKFactory::getInstance()->getSDKPlatform()->*call)();
}

ShellObject* key(ShellEnv* env, const std::string& (WeiboManager::*field)() const) {
    return ShellCallHelper::stoJstring(env, (WeiboManager::getInstance()->*field)());
}

}  // namespace

extern "C" {

int JNI_OnLoad(platform::ShellVM* vm, void*) {
    platform::NativeCallHelper::setVM(vm);
    return 0x10004;
}

void Java_engine_lib_EngineRenderer_nativeInit(ShellEnv* env, ShellObject*, int width, int height) {
    engine::SettingsStore::getInstance()->setStringForKey(SettingKeys::kPackage, SettingKeys::kPackageValue);
    ShellCallHelper::getInstance()->setEnv(env);
    if (GameApplication::getInstance()) {
        platform::GLState::reinitDrawingPrimitives();
        platform::GLState::invalidateStateCache();
        platform::GLState::reloadDefaultShaders();
        platform::GLState::reloadAllTextures();
        engine::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
        platform::GLState::restoreDefaultSettings();
        return;
    }
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(static_cast<float>(width),
                                                                   static_cast<float>(height));
    GameApplication::start()->launch();
}

void Java_com_velquor_common_WeiboManager_loginSucess(ShellEnv*, ShellObject*) {
    onMain("WeiboManager_loginSucess", &WeiboManager::onLoginSuccess);
}
void Java_com_velquor_common_WeiboManager_loginFail(ShellEnv*, ShellObject*) {
    onMain("WeiboManager_loginFail", &WeiboManager::onLoginFail);
}
void Java_com_velquor_common_WeiboManager_onLogOutSuccess(ShellEnv*, ShellObject*) {
    onMain("WeiboManager_onLogOutSuccess", &WeiboManager::onLogOutSuccess);
}
void Java_com_velquor_common_WeiboManager_shareSucess(ShellEnv*, ShellObject*) {
    onMain("WeiboManager_shareSucess", &WeiboManager::onShareSuccess);
}
void Java_com_velquor_common_WeiboManager_shareFail(ShellEnv*, ShellObject*) {
    onMain("WeiboManager_shareFail", &WeiboManager::onShareFail);
}
void Java_com_velquor_common_WeiboManager_shareFailRepeate(ShellEnv*, ShellObject*) {
    onMain("WeiboManager_shareFailRepeate", &WeiboManager::onShareFail2);
}

// The text is converted on the calling thread (with its own handle) and wrapped in an engine
// text object on the main thread, where the platform takes it.
void Java_com_velquor_common_MISDKManager_login(ShellEnv* env, ShellObject*, ShellObject* loginText) {
    std::string text = ShellCallHelper::jstringTostring(env, loginText);
    platform::postToMainThread("MISDKManager_login", [text] {
        QZ_SDKFactory::getInstance()->getSDKPlatform()->login(engine::String::create(text));
    });
}
void Java_com_velquor_common_MISDKManager_payFail(ShellEnv*, ShellObject*) {
    onPlatform("MISDKManager_payFail", &QZ_SDKPlatform::onBuyFail);
}
void Java_com_velquor_common_MISDKManager_payCancel(ShellEnv*, ShellObject*) {
    onPlatform("MISDKManager_payCancel", &QZ_SDKPlatform::onBuyCancle);
}

void Java_com_velquor_common_ProjectQZ_weiXinSuccess(ShellEnv*, ShellObject*) {
    platform::postToMainThread("ProjectQZ_weiXinSuccess", [] { QZ_WeChatManager::getInstance()->onSendSuccess(); });
}
void Java_com_velquor_common_ProjectQZ_weiXinFail(ShellEnv*, ShellObject*) {
    platform::postToMainThread("ProjectQZ_weiXinFail", [] { QZ_WeChatManager::getInstance()->onFail(); });
}
void Java_com_velquor_common_ProjectQZ_palyover(ShellEnv*, ShellObject*) {
    platform::postToMainThread("ProjectQZ_palyover", [] { ShellCallHelper::getInstance()->palyOver(); });
}

void Java_com_velquor_common_WeiboManager_enterBackGround(ShellEnv*, ShellObject*) {
    direct("WeiboManager_enterBackGround", &QZ_SDKPlatform::EnterBackGroud);
}
void Java_com_velquor_common_WeiboManager_enterFront(ShellEnv*, ShellObject*) {
    direct("WeiboManager_enterFront", &QZ_SDKPlatform::EnterFront);
}

ShellObject* Java_com_velquor_common_WeiboManager_sinaAppKey(ShellEnv* env, ShellObject*) {
    return key(env, &WeiboManager::getSinaAppKey);
}
ShellObject* Java_com_velquor_common_WeiboManager_sinaAppSeceret(ShellEnv* env, ShellObject*) {
    return key(env, &WeiboManager::getSinaAppSecret);
}
ShellObject* Java_com_velquor_common_WeiboManager_sinaURL(ShellEnv* env, ShellObject*) {
    return key(env, &WeiboManager::getSinaURL);
}
ShellObject* Java_com_velquor_common_WeiboManager_sinaName(ShellEnv* env, ShellObject*) {
    return key(env, &WeiboManager::getSinaName);
}
ShellObject* Java_com_velquor_common_WeiboManager_tcAppKey(ShellEnv* env, ShellObject*) {
    return key(env, &WeiboManager::getTCAppKey);
}
ShellObject* Java_com_velquor_common_WeiboManager_tcAppSeceret(ShellEnv* env, ShellObject*) {
    return key(env, &WeiboManager::getTCAppSecret);
}
ShellObject* Java_com_velquor_common_WeiboManager_tcURL(ShellEnv* env, ShellObject*) {
    return key(env, &WeiboManager::getTCURL);
}
ShellObject* Java_com_velquor_common_WeiboManager_tcName(ShellEnv* env, ShellObject*) {
    return key(env, &WeiboManager::getTCName);
}
ShellObject* Java_com_velquor_common_WeChatSDkManager_getAppIdNative(ShellEnv* env, ShellObject*) {
    return ShellCallHelper::stoJstring(env, QZ_WeChatManager::getInstance()->AppID());
}
ShellObject* Java_net_velquor_wdq48_mi_wxapi_WXEntryActivity_getAppIdNative(ShellEnv* env, ShellObject*) {
    return ShellCallHelper::stoJstring(env, QZ_WeChatManager::getInstance()->AppID());
}

}  // extern "C"
