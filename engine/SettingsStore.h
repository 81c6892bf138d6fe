// The engine's key-value settings store: typed reads and writes by key, kept in one file.
#pragma once

#include <map>
#include <string>

namespace engine {

// Process-wide preferences, file-backed in the writable folder; main thread only.
//
// Values are held as text and converted on read, so a key written as an integer reads back as a
// string too (and a decimal string reads as an integer). Writes change memory and mark the store
// dirty; flush() writes the whole store to a temp file and renames it over the old one, so the
// file on disk is always a complete earlier flush.
//
// File format ("settings.txt" in the writable folder), UTF-8 lines ending in "\n":
//   #qzsettings 1          header
//   key=value              one entry per line, keys sorted
//   #end 2                 entry count; a file without it was cut and is read as far as it goes
// In keys and values "\\" is a backslash, "\n" a line feed, "\r" a carriage return and, in keys,
// "\=" an equals sign. Lines that cannot be read are skipped with a log line.
class SettingsStore {
public:
    // Opens the store of the current writable folder on first use.
    static SettingsStore* getInstance();
    // Flushes (unless told not to) and closes the store; the next getInstance() reads the file
    // of the writable folder in force then. Tests use it to reopen or to switch folders.
    static void destroyInstance(bool flush = true);

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const { return m_values.count(key) != 0; }
    void deleteValueForKey(const std::string& key);
    size_t size() const { return m_values.size(); }

    // Writes the store when it changed since the last flush. False (with a log line) when the
    // file could not be written; memory keeps the values and the next flush tries again.
    bool flush();
    bool isDirty() const { return m_dirty; }

    // Forgets every value in memory and on disk (tests and "reset game data").
    void clear();

    const std::string& filePath() const { return m_path; }

    // The text of a whole store and its reading back; public for the fuzz target.
    static std::string serialize(const std::map<std::string, std::string>& values);
    static std::map<std::string, std::string> parse(const std::string& text, bool* complete = nullptr);

    static const char* const kFileName;

private:
    explicit SettingsStore(const std::string& path);
    void load();
    void put(const std::string& key, std::string value);
    const std::string* find(const std::string& key) const;

    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_dirty = false;
};

}  // namespace engine
