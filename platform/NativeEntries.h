// The library's exported entry points, called by the phone shell (C linkage, the shell's names).
#pragma once

#include "platform/ShellEnv.h"
#include "platform/ShellValue.h"

extern "C" {

// Library load: keeps the shell's runtime; answers the native interface version 1.4.
int JNI_OnLoad(platform::ShellVM* vm, void* reserved);

// The engine renderer's start-up with the surface size in pixels: the first call makes the
// application and launches it; a later one (the surface was re-created) restores drawing state.
void Java_engine_lib_EngineRenderer_nativeInit(platform::ShellEnv* env, platform::ShellObject* thiz, int width,
                                               int height);

// Results of the shell's services; they run on the main thread at the next frame.
void Java_com_velquor_common_WeiboManager_loginSucess(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_WeiboManager_loginFail(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_WeiboManager_onLogOutSuccess(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_WeiboManager_shareSucess(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_WeiboManager_shareFail(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_WeiboManager_shareFailRepeate(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_MISDKManager_login(platform::ShellEnv* env, platform::ShellObject* thiz,
                                                platform::ShellObject* loginText);
void Java_com_velquor_common_MISDKManager_payFail(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_MISDKManager_payCancel(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_ProjectQZ_weiXinSuccess(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_ProjectQZ_weiXinFail(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_ProjectQZ_palyover(platform::ShellEnv* env, platform::ShellObject* thiz);

// The application going to the background and coming back (the platform's reminders).
void Java_com_velquor_common_WeiboManager_enterBackGround(platform::ShellEnv* env, platform::ShellObject* thiz);
void Java_com_velquor_common_WeiboManager_enterFront(platform::ShellEnv* env, platform::ShellObject* thiz);

// Application keys the shell asks for, as new shell strings (local references of env).
platform::ShellObject* Java_com_velquor_common_WeiboManager_sinaAppKey(platform::ShellEnv* env,
                                                                       platform::ShellObject* thiz);
platform::ShellObject* Java_com_velquor_common_WeiboManager_sinaAppSeceret(platform::ShellEnv* env,
                                                                           platform::ShellObject* thiz);
platform::ShellObject* Java_com_velquor_common_WeiboManager_sinaURL(platform::ShellEnv* env, platform::ShellObject* thiz);
platform::ShellObject* Java_com_velquor_common_WeiboManager_sinaName(platform::ShellEnv* env,
                                                                     platform::ShellObject* thiz);
platform::ShellObject* Java_com_velquor_common_WeiboManager_tcAppKey(platform::ShellEnv* env,
                                                                     platform::ShellObject* thiz);
platform::ShellObject* Java_com_velquor_common_WeiboManager_tcAppSeceret(platform::ShellEnv* env,
                                                                         platform::ShellObject* thiz);
platform::ShellObject* Java_com_velquor_common_WeiboManager_tcURL(platform::ShellEnv* env, platform::ShellObject* thiz);
platform::ShellObject* Java_com_velquor_common_WeiboManager_tcName(platform::ShellEnv* env, platform::ShellObject* thiz);
platform::ShellObject* Java_com_velquor_common_WeChatSDkManager_getAppIdNative(platform::ShellEnv* env,
                                                                               platform::ShellObject* thiz);
platform::ShellObject* Java_net_velquor_wdq48_mi_wxapi_WXEntryActivity_getAppIdNative(platform::ShellEnv* env,
                                                                                      platform::ShellObject* thiz);
}
