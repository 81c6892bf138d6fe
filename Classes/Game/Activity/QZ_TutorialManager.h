// The guided tutorial: the step table, each step's passed flag, the running step and the guide
// state the server keeps for the role (messages 10153 to 10156).
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/QZ_TutorialData.h"
#include "Game/Activity/QZ_TutorialTemplete.h"
#include "Game/Activity/TutorialIds.h"
#include "engine/Array.h"

class ReplyReader;

// Process-wide, made by the loading (which asks for both guides' states) and destroyed with the
// other managers. It draws nothing: the window base asks it which step belongs to a screen's
// "tutorial" node (canTriggerByTagID) and opens the pointer layer or the story dialog; feature
// screens report the guided action with triggerComplete. The statuses start finished (109 and
// 250), so nothing runs before the server has answered. Main thread only.
class QZ_TutorialManager : public QZ_ManagerSingleton<QZ_TutorialManager> {
public:
    static QZ_TutorialManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // 0 the new-player guide, 1 the PvP guide.
    virtual uint8_t getTutorialTpye() const { return m_tutorialType; }
    virtual void setTutorialTpye(uint8_t type) { m_tutorialType = type; }

    // 10153 for type 1, then for type 0 (10154 each).
    void cs_role_get_all_guide_state();
    // 10153 for the current type.
    void cs_role_get_guide_state();
    // 10155: u16 status, u8 current type.
    void cs_role_set_guide_state(uint16_t status);

    bool getIsOpen() const { return m_isOpen; }
    void setIsOpen(bool open) { m_isOpen = open; }
    bool getIsNeedOpen() const { return m_isNeedOpen; }
    void setIsNeedOpen(bool need) { m_isNeedOpen = need; }
    // The running step of a type (0: none), and the status the server keeps for it.
    int32_t getCurTypeID(uint8_t type) const { return type < TutorialIds::kTypeCount ? m_curType[type] : 0; }
    uint16_t getStatusID(uint8_t type) const { return type < TutorialIds::kTypeCount ? m_status[type] : 0; }

    // The first row of that step, or none.
    QZ_TutorialTemplete* getTempleteByID(int32_t id) const;
    // The progress record of that step, or none.
    QZ_TutorialData* getDataByID(int32_t id) const;
    engine::Array* getTempleteArray() const { return m_templates; }
    // A step without a record logs "tutorial check failed:%d" and counts as passed.
    bool isPassed(int32_t id) const;
    // Whether the step may start; on yes it becomes the current type's running step (the caller
    // opens its layer and calls setIsOpen(true)).
    bool canTriggerByTypeID(int32_t id);
    // The same for the first row of the current type (in table order) that points at the tag.
    bool canTriggerByTagID(int tag);
    // The tag of the running step's row while a layer is open, else -1.
    int getTutorialNodeTag() const;
    // The running step's row is a dialog step.
    bool checkDialog() const;
    // Completes the running step: passed, stored as the status (sent unless noSend), its layer
    // removed; the last step of a guide finishes it (sent whatever noSend says).
    void triggerComplete(bool noSend);
    // Finishes the current guide at once (sent); the pointer layer removes itself.
    void skipTutorial();
    // Switches to that type with status and running step both the id, and rebuilds the progress.
    void change_tutorial_cannel(uint8_t type, int32_t id);
    // Rebuilds the progress from the current type's status.
    bool initData();

private:
    friend class QZ_ManagerSingleton<QZ_TutorialManager>;
    QZ_TutorialManager();
    ~QZ_TutorialManager() override;

    bool initTemplete();
    void markRange(int32_t first, int32_t last, bool passed);
    // Marks the chain of steps ending at the status passed, while it lies in [first, last].
    void walkBack(int32_t status, int32_t first, int32_t last);
    void removeStepLayer(int tag);

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_role_get_guide_state(ReplyReader& r);
    void sc_role_set_guide_state(ReplyReader& r);

    uint8_t m_tutorialType = 0;
    engine::Array* m_templates;  // QZ_TutorialTemplete, table order
    engine::Array* m_data;       // QZ_TutorialData, the same order
    uint16_t m_status[TutorialIds::kTypeCount] = {TutorialIds::kGreenhandDone, TutorialIds::kPvpDone, 0, 0};
    int32_t m_curType[TutorialIds::kTypeCount] = {};
    bool m_isOpen = false;
    bool m_isNeedOpen = false;
};
