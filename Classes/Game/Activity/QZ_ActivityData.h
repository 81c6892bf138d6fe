// The registry of the activities whose pages are client screens: which buttons exist, in which
// order, with which layout file and caption, their groups, and each page window by its key.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"

class QZ_LayerAllEvent;
class QZ_LayerWindow;

// Sends nothing and registers for nothing; refreshAllActivity rebuilds everything from the other
// activity managers' state. Not one of the managers the live-manager count covers.
class QZ_ActivityData : public QZ_ManagerSingleton<QZ_ActivityData> {
public:
    static QZ_ActivityData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // The count, the position maps, the file and caption lists, then the four groups.
    void refreshAllActivity();
    void refreshOneActivity();
    void refreshTwoActivity();
    void refreshThirdActivity();
    void refreshForuActivity();  // group 4 stays empty

    int getActivityPos(const std::string& key) const;  // -1 when absent
    const char* getActivityNameByIndex(int position) const;  // null when absent
    // 1, 2, 3 or 4: the group holding the position; 0 when none does.
    int getActivityTypeByIndex(int position) const;
    int getOneActivityPos(const std::string& key) const;
    int getTwoActivityPos(const std::string& key) const;
    int getThirdActivityPos(const std::string& key) const;
    int getFourActivityPos(const std::string& key) const;
    // "ccbfiles/obj_event_btn.ccbi" / "" past the list.
    std::string getBtnFileByIndex(uint8_t index) const;
    std::string getBtnNameByIndex(uint8_t index) const;
    // The static-button count: 4, plus the present emperor and ten other activities.
    int32_t getActivityCount() const { return m_activityCount; }

    // The key's page, autoreleased; null for an unknown key.
    static QZ_LayerWindow* getWindowByName(const std::string& key);
    // Adds the group's pages to the hub in the group map's order.
    void refreshLayerWindowByType(int group, QZ_LayerAllEvent* hub) const;
    // The same for the group holding the key; nothing for a key in no group.
    void refreshLayerWindowByName(const std::string& key, QZ_LayerAllEvent* hub) const;

    const std::map<std::string, int>& getGroupOne() const { return m_groupOne; }
    const std::map<int, std::string>& getGroupTwo() const { return m_groupTwo; }
    const std::map<std::string, int>& getGroupThird() const { return m_groupThird; }

private:
    friend class QZ_ManagerSingleton<QZ_ActivityData>;
    QZ_ActivityData();

    std::map<std::string, int> m_pMapActivityInfo;
    std::map<int, std::string> m_pMapActivityInfo2;
    std::vector<std::string> m_btnFiles;
    std::vector<std::string> m_btnNames;
    std::map<std::string, int> m_groupOne;
    std::map<int, std::string> m_groupTwo;
    std::map<std::string, int> m_groupThird;
    std::map<std::string, int> m_groupFour;
    int32_t m_activityCount = 0;
};
