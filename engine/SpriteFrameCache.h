// The shared sprite-frame cache: frames of sprite sheets (property-list files) and frames added
// under names of the game's choosing.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/PlistValue.h"

namespace engine {

class SpriteFrame;

// A sheet is a property list with "frames" (name -> frame dictionary) and "metadata" ("format",
// "textureFileName"). Frame dictionaries of formats 0 ("x", "y", "width", "height", "offsetX",
// "offsetY", "originalWidth", "originalHeight"), 1 and 2 ("frame" "{{x,y},{w,h}}", "offset",
// "rotated", "sourceSize") and 3 ("textureRect", "textureRotated", "spriteOffset",
// "spriteSourceSize", "aliases") are read. Sheet values are pixels; frames are in points (pixels /
// the content scale factor). The texture is "textureFileName" beside the sheet, else the sheet's
// name with ".png" for ".plist"; a sheet whose image is missing still gives its frames.
// Creating the cache makes it the animation cache's frame resolver.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Reads a sheet once (later calls for the same name do nothing); false with a log line when the
    // file cannot be read or holds no "frames".
    bool addSpriteFramesWithFile(const std::string& plistName);
    bool addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName);
    // The frames of an already parsed sheet.
    bool addSpriteFramesWithDictionary(const PlistValue& sheet, const std::string& textureName);
    bool isSheetLoaded(const std::string& plistName) const { return m_loadedSheets.count(plistName) > 0; }

    // Retained under the name; a frame already under it is replaced.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // None, with a log line, when the name is unknown.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // The same without the log line (for code that probes).
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // The frames a sheet file lists (the file is read again to know them).
    void removeSpriteFramesFromFile(const std::string& plistName);
    // Drops every frame only the cache holds; their sheets count as not loaded any more.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t count() const { return m_frames.size(); }

private:
    SpriteFrameCache();
    ~SpriteFrameCache();

    std::map<std::string, SpriteFrame*> m_frames;   // retained
    std::map<std::string, std::string> m_aliases;  // alias -> frame name
    std::set<std::string> m_loadedSheets;
    std::map<std::string, std::string> m_frameSheet;  // frame name -> sheet it came from
};

}  // namespace engine
