#include "Common/PlatformHelper.h"

#include "Common/ShellCallHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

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

// Decodes one UTF-8 character at text[pos]; false for a malformed, over-long or surrogate one.
bool nextCodePoint(const std::string& text, size_t& pos, unsigned& cp) {
    unsigned char c = static_cast<unsigned char>(text[pos]);
    int extra;
    unsigned min;
    if (c < 0x80) {
        cp = c;
        ++pos;
        return true;
    } else if (c >= 0xC2 && c <= 0xDF) {
        extra = 1, cp = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        if (pos + k >= text.size()) return false;
        unsigned char cc = static_cast<unsigned char>(text[pos + k]);
        if ((cc & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    pos += extra + 1;
    return true;
}

}  // namespace

// A character beyond U+FFFF becomes a surrogate pair in UTF-16, and surrogates lie outside
// every allowed range, so such a character is unsafe; text that is not UTF-8 is unsafe too.
bool PlatformHelper::safeContentChect(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size()) {
        unsigned cp = 0;
        if (!nextCodePoint(text, pos, cp)) return false;
        if (cp > 0xFFFF || !allowedUnit(cp)) return false;
    }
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
