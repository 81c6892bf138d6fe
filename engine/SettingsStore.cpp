/*
 * Holds settings as text in a sorted map and moves them between memory and one file. getInstance()
 * creates the store and loads it; load() clears leftover temp files and then hands the text to
 * parse(). The typed setters format their value and go through put(), which marks the store dirty
 * when something changed, and the typed getters convert the text found, falling back to the
 * caller's default. flush() serializes the whole map, so nothing set reaches the disk before it
 * runs.
 */
#include "engine/SettingsStore.h"

#include <dirent.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

const char* const SettingsStore::kFileName = "settings.txt";

namespace {

SettingsStore* g_store = nullptr;
const char kHeader[] = "#qzsettings 1";
const char kEnd[] = "#end ";

// Line feeds must not survive in the output because parse() splits on them. An equals sign is
// escaped just in keys, since the first unescaped one ends the key: key "a=b" with value "c=d"
// becomes a\=b=c=d.
void escapeInto(std::string& out, const std::string& text, bool isKey) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '=':
                if (isKey) out += "\\=";
                else out += c;
                break;
            default: out += c;
        }
    }
}

// Reads an escaped field from line[pos] up to an unescaped stop character (or the end).
// Returns false on a dangling or unknown escape.
bool unescapeField(const std::string& line, size_t& pos, char stop, std::string& out) {
    while (pos < line.size()) {
        char c = line[pos];
        if (c == stop) return true;
        ++pos;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos >= line.size()) return false;
        char e = line[pos++];
        switch (e) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case '=': out += '='; break;
            default: return false;
        }
    }
    return true;
}

bool parseLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    // strtol reports overflow through errno but does not reset it on success, so an older error
    // would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The end check refuses trailing text such as "12px"; out stays untouched on failure.
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

// Unlike parseLong, this has no range check: a number too large for a double comes back as
// infinity, and "inf" and "nan" are accepted too.
bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0') return false;
    out = v;
    return true;
}

// Removes temp files left by a flush that died before its rename.
void removeStaleTemps(const std::string& path) {
    // For "/data/settings.txt" this scans "/data" and deletes names that start with
    // "settings.txt.tmp", whatever follows. It must run before this store writes anything.
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) == 0) FileUtils::removeFile(dir + "/" + name);
    }
    ::closedir(d);
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    if (!g_store) {
        g_store = new SettingsStore(FileUtils::getInstance()->getWritablePath() + kFileName);
        g_store->load();
    }
    return g_store;
}

void SettingsStore::destroyInstance(bool flush) {
    if (!g_store) return;
    if (flush) g_store->flush();
    delete g_store;
    g_store = nullptr;
}

SettingsStore::SettingsStore(const std::string& path) : m_path(path) {}

void SettingsStore::load() {
    removeStaleTemps(m_path);
    std::string text;
    if (!FileUtils::exists(m_path) || !FileUtils::getInstance()->getContents(m_path, text)) return;
    bool complete = false;
    m_values = parse(text, &complete);
    // A cut file does not mark the store dirty, so it stays as it is on disk until a value changes
    // and is flushed.
    if (!complete) log("SettingsStore: %s ends early; kept %zu values", m_path.c_str(), m_values.size());
}

std::string SettingsStore::serialize(const std::map<std::string, std::string>& values) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& kv : values) {
        escapeInto(out, kv.first, true);
        out += '=';
        escapeInto(out, kv.second, false);
        out += '\n';
    }
    // The count lets parse() tell a whole file from one cut between two lines.
    out += kEnd + std::to_string(values.size()) + "\n";
    return out;
}

// Reads a store's text. complete is set when the header and a matching end line are there;
// every readable entry before a cut is kept either way.
std::map<std::string, std::string> SettingsStore::parse(const std::string& text, bool* complete) {
    std::map<std::string, std::string> values;
    bool sawHeader = false, sawEnd = false;
    size_t lineNo = 0, start = 0;
    while (start < text.size() && !sawEnd) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) break;  // a last line without its line feed was cut
        std::string line = text.substr(start, nl - start);
        start = nl + 1;
        ++lineNo;
        if (lineNo == 1) {
            sawHeader = line == kHeader;
            if (!sawHeader) {
                log("SettingsStore: unknown file header, nothing read");
                break;
            }
            continue;
        }
        // sizeof counts the terminating null, hence the minus one.
        if (line.compare(0, sizeof(kEnd) - 1, kEnd) == 0) {
            long n = -1;
            // The count is compared with the entries actually kept, so a skipped line also makes
            // the file incomplete: "#end 2" after one readable and one skipped entry gives 1, not
            // 2. The values read so far are still returned.
            sawEnd = parseLong(line.substr(sizeof(kEnd) - 1), n) && n == static_cast<long>(values.size());
            if (!sawEnd) log("SettingsStore: entry count does not match, line %zu", lineNo);
            break;
        }
        std::string key, value;
        size_t pos = 0;
        // Stopping short of the line's end proves that an unescaped '=' was found; a line without
        // one, or with an empty key, is skipped.
        bool ok = unescapeField(line, pos, '=', key) && pos < line.size() && !key.empty();
        if (ok) {
            ++pos;  // the '='
            // The line holds no line feed, so this stop character never matches and the value runs
            // to the line's end, further equals signs included.
            ok = unescapeField(line, pos, '\n', value);
        }
        if (!ok) {
            log("SettingsStore: unreadable line %zu skipped", lineNo);
            continue;
        }
        values[key] = std::move(value);
    }
    if (complete) *complete = sawHeader && sawEnd;
    return values;
}

const std::string* SettingsStore::find(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void SettingsStore::put(const std::string& key, std::string value) {
    if (key.empty()) {
        log("SettingsStore: empty key refused");
        return;
    }
    auto it = m_values.find(key);
    // Writing back the same text leaves the store clean, so repeated sets of an unchanged value
    // cost no file write.
    if (it != m_values.end() && it->second == value) return;
    m_values[key] = std::move(value);
    m_dirty = true;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string* v = find(key);
    if (!v) return defaultValue;
    // Accepting "1" and "0" lets a key stored as an integer read as a bool; other text, such as
    // "2", gives the default.
    if (*v == "true" || *v == "1") return true;
    if (*v == "false" || *v == "0") return false;
    return defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    const std::string* v = find(key);
    if (!v) return defaultValue;
    long l = 0;
    // A long can be wider than an int, so the range is checked before narrowing.
    if (parseLong(*v, l) && l >= INT_MIN && l <= INT_MAX) return static_cast<int>(l);
    double d = 0;
    // Decimal text is cut toward zero, so "12.9" reads as 12 and "-12.9" as -12. The finite and
    // range checks come first because converting an unrepresentable double to int is undefined.
    if (parseDouble(*v, d) && std::isfinite(d) && d >= INT_MIN && d <= INT_MAX) return static_cast<int>(d);
    return defaultValue;
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double SettingsStore::getDoubleForKey(const std::string& key, double defaultValue) const {
    const std::string* v = find(key);
    double d = 0;
    return v && parseDouble(*v, d) ? d : defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const std::string* v = find(key);
    return v ? *v : defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) { put(key, value ? "true" : "false"); }

void SettingsStore::setIntegerForKey(const std::string& key, int value) { put(key, std::to_string(value)); }

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    // Nine significant digits are enough for a float to read back exactly: 0.1f is stored as
    // "0.100000001". A double needs seventeen.
    put(key, formatString("%.9g", static_cast<double>(value)));
}

void SettingsStore::setDoubleForKey(const std::string& key, double value) { put(key, formatString("%.17g", value)); }

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) { put(key, value); }

void SettingsStore::deleteValueForKey(const std::string& key) {
    if (m_values.erase(key)) m_dirty = true;
}

bool SettingsStore::flush() {
    if (!m_dirty) return true;
    if (!FileUtils::writeFileAtomically(m_path, serialize(m_values))) {
        log("SettingsStore: cannot write %s", m_path.c_str());
        return false;
    }
    // Cleared after a successful write, so a failed one leaves the store dirty for the next flush.
    m_dirty = false;
    return true;
}

void SettingsStore::clear() {
    m_values.clear();
    // With the map emptied and the file removed there is nothing left to write, so a flush right
    // after this does not create the file again.
    m_dirty = false;
    FileUtils::removeFile(m_path);
}

}  // namespace engine
