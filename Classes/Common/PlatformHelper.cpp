#include "Common/PlatformHelper.h"

#include "Common/ShellCallHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Utf8.h"

std::string PlatformHelper::m_strVersion;
std::string PlatformHelper::m_strProjectID;
std::string PlatformHelper::m_strProductName;
std::string PlatformHelper::m_strUniString;

namespace {

ShellCallHelper::Answer helperCall(const char* method, const char* signature,
                                   const std::vector<ShellCallHelper::Arg>& args = {}) {
    return ShellCallHelper::getInstance()->callStatic("JavaToCppHelper", method, signature, args);
}

ShellCallHelper::Answer pushCall(const char* method, const char* signature,
                                 const std::vector<ShellCallHelper::Arg>& args = {}) {
    return ShellCallHelper::getInstance()->callInstance("PushMessageManager", "instance", method, signature, args);
}

}  // namespace

// Hands the shell the directory part of path; a path without "/" has no directory to make.
bool PlatformHelper::createFileWithPath(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        engine::log("createFileWithPath: no directory in %s", path.c_str());
        return false;
    }
    return helperCall("createfile", "(Ljava/lang/String;)Z", {path.substr(0, slash)}).b;
}

bool PlatformHelper::isconnectWIFI() { return ShellCallHelper::getInstance()->isconnectWIFI(); }

bool PlatformHelper::isconnect3G() { return ShellCallHelper::getInstance()->isconnect3G(); }

void PlatformHelper::cancelLocalTips(const std::string& name) {
    pushCall("cancelMessage", "(Ljava/lang/String;)V", {name});
}

void PlatformHelper::removeAllMessage() { pushCall("removeAllMessage", "()V"); }

void PlatformHelper::setLockSceen(bool on) {
    ShellCallHelper::getInstance()->callInstance("WeiboManager", "instance", "lockSceen", "(I)V", {on ? 1 : 0});
}

std::string PlatformHelper::getVervion() {
    m_strVersion = helperCall("getVersion", "()Ljava/lang/String;").text;
    return m_strVersion;
}

std::string PlatformHelper::getProjectID() {
    m_strProjectID = helperCall("getProjectID", "()Ljava/lang/String;").text;
    return m_strProjectID;
}

std::string PlatformHelper::getProjectName() {
    m_strProductName = helperCall("getProductName", "()Ljava/lang/String;").text;
    return m_strProductName;
}

std::string PlatformHelper::getUniString() {
    m_strUniString = helperCall("getDevID", "()Ljava/lang/String;").text;
    return m_strUniString;
}

void PlatformHelper::goUpdate(const std::string& url) { helperCall("update", "(Ljava/lang/String;)V", {url}); }

void PlatformHelper::goUpUrl(const std::string& url) { helperCall("goUpUrl", "(Ljava/lang/String;)V", {url}); }

void PlatformHelper::playVideo() { helperCall("playVideo", "()V"); }

bool PlatformHelper::protectSecret(const std::string& plain, std::string& out) {
    out = helperCall("protectString", "(Ljava/lang/String;)Ljava/lang/String;", {plain}).text;
    return !out.empty();
}

bool PlatformHelper::unprotectSecret(const std::string& protectedText, std::string& out) {
    out.clear();
    if (protectedText.empty()) return false;
    out = helperCall("unprotectString", "(Ljava/lang/String;)Ljava/lang/String;", {protectedText}).text;
    return !out.empty();
}

namespace {

bool allowedUnit(unsigned u) {
    return u <= 0x036E || (u >= 0x2000 && u <= 0x2BFF) || (u >= 0x3000 && u <= 0x303F) ||
           (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

}  // namespace

// A character beyond U+FFFF becomes a surrogate pair in UTF-16, and surrogates lie outside
// every allowed range, so such a character is unsafe; text that is not UTF-8 is unsafe too.
bool PlatformHelper::safeContentChect(const std::string& text) {
    std::u16string units;
    if (!engine::Utf8::toUtf16(text, units)) return false;
    for (char16_t u : units)
        if (!allowedUnit(u)) return false;
    return true;
}

namespace {

// The window height beyond the 480-point design height.
float extraHeight() { return engine::Director::getInstance()->getWinSize().height - 480.0f; }

// Grows a node's content height by delta over its vertical scale (a zero scale leaves it).
void growHeight(engine::Node* node, float delta) {
    float scale = node->getScaleY();
    if (scale == 0.0f) {
        engine::log("convertScollerView: node with a zero vertical scale left as it is");
        return;
    }
    engine::Size size = node->getContentSize();
    size.height += delta / scale;
    node->setContentSize(size);
}

}  // namespace

float PlatformHelper::extraHeightIn(const engine::Node* parent) {
    float d = extraHeight();
    return parent ? parent->convertToNodeSpace(engine::Point(0.0f, d)).y : d;
}

void PlatformHelper::convertScollerViewAndBgSuitable(engine::Node* node, engine::Node* background) {
    float d = extraHeight();
    if (node) growHeight(node, d);
    if (background) growHeight(background, d);
}

void PlatformHelper::convertScollerViewSuitable(engine::Node* node) {
    if (!node || node->getScaleY() == 0.0f) return;
    float e = extraHeightIn(node->getParent());
    growHeight(node, 2.0f * e);
    node->setPositionY(node->getPositionY() + (2.0f * node->getAnchorPoint().y - 1.0f) * e / node->getScaleY());
}
