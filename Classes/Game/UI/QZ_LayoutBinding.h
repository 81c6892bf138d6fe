// The binding convention of screens: one line per layout member and per handler.
#pragma once

#include <string>
#include <type_traits>

#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

// A screen that reads a layout with itself as owner answers the reader's three hooks. With these
// macros each body is a list of one-liners (the hooks' parameters must keep the names `target`,
// `memberName`, `selectorName` and `node`, as QZ_DECLARE_LAYOUT_BINDING declares them):
//
//   bool QZ_LayerX::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
//                                             engine::Node* node) {
//       QZ_BIND_BASE(QZ_LayerWindowEx);
//       QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
//       QZ_BIND_MEMBER_ARRAY("star%d", engine::Sprite*, m_pStar, 1);   // star1 .. starN -> m_pStar[0..N-1]
//       return false;
//   }
//   engine::SEL_MenuHandler QZ_LayerX::onResolveCCBCCMenuItemSelector(engine::Ref* target,
//                                                                     const std::string& selectorName) {
//       QZ_BIND_MENU("onCloseClick", QZ_LayerX::onCloseClick);
//       return nullptr;
//   }
//   engine::SEL_ControlHandler QZ_LayerX::onResolveCCBCCControlSelector(engine::Ref* target,
//                                                                       const std::string& selectorName) {
//       QZ_BIND_CONTROL("onConfirmClicked", QZ_LayerX::onConfirmClicked);
//       return nullptr;
//   }
//
// QZ_BIND_MEMBER: when the target is this window and the name matches exactly, the field takes the
// node as the declared type (a counted reference; the node held before is released); a node of
// another type leaves the field empty and logs "<source> function:<hook> line:<n>" at error level.
// Either way the member counts as bound (the hook returns true), so no other hook sees it. The
// destructor releases the fields (engine::safeRelease, or QZ_RELEASE_MEMBER_ARRAY).

namespace QZ_LayoutBinding {

// The source path of a file as the assertion line shows it: from "Classes/" on, without the
// extension, a game class without its area folder ("Classes/Game/QZ_Message" for
// Classes/Game/UI/QZ_Message.cpp; "Classes/Common/LogSystem").
const char* sourcePath(const char* file);
// Logs the assertion line of a member that is missing or of another type.
void logMissingMember(const char* file, const char* function, int line);
// The index (0-based) a numbered member name stands for: name = prefix + decimal number + suffix
// with the number in [first, first + count); -1 otherwise. format holds one "%d".
int numberedIndex(const std::string& name, const char* format, int first, int count);

// Binds the node into the field as T (see QZ_BIND_MEMBER); true when it was of that type.
template <class T>
bool bindMember(T*& field, engine::Node* node) {
    return engine::assignMember(field, node);
}

}  // namespace QZ_LayoutBinding

// Asks the base class's hook first and answers bound when it bound the member.
#define QZ_BIND_BASE(BASE)                                                \
    do {                                                                  \
        if (BASE::onAssignCCBMemberVariable(target, memberName, node)) return true; \
    } while (0)

#define QZ_BIND_MEMBER(NAME, TYPE, FIELD)                                                                    \
    do {                                                                                                     \
        static_assert(std::is_same<std::remove_reference_t<decltype(FIELD)>, TYPE>::value,                  \
                      "QZ_BIND_MEMBER: the field is not of the declared type");                              \
        if (target == this && memberName == NAME) {                                                          \
            if (!QZ_LayoutBinding::bindMember(FIELD, node))                                                   \
                QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);                         \
            return true;                                                                                     \
        }                                                                                                    \
    } while (0)

// Members named by a format with one "%d", numbered from FIRST, into the elements of a C array.
#define QZ_BIND_MEMBER_ARRAY(FORMAT, TYPE, ARRAY, FIRST)                                                      \
    do {                                                                                                     \
        static_assert(std::is_same<std::remove_reference_t<decltype(ARRAY[0])>, TYPE>::value,               \
                      "QZ_BIND_MEMBER_ARRAY: the array is not of the declared type");                        \
        if (target == this) {                                                                                \
            int qzIndex = QZ_LayoutBinding::numberedIndex(memberName, FORMAT, FIRST,                          \
                                                          static_cast<int>(std::extent<decltype(ARRAY)>::value)); \
            if (qzIndex >= 0) {                                                                              \
                if (!QZ_LayoutBinding::bindMember(ARRAY[qzIndex], node))                                      \
                    QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);                     \
                return true;                                                                                 \
            }                                                                                                \
        }                                                                                                    \
    } while (0)

// Releases every element of a member array (for the destructor).
#define QZ_RELEASE_MEMBER_ARRAY(ARRAY)                  \
    do {                                                \
        for (auto& qzMember : ARRAY) engine::safeRelease(qzMember); \
    } while (0)

#define QZ_BIND_MENU(NAME, HANDLER)                                               \
    do {                                                                          \
        if (target == this && selectorName == NAME) return menu_selector(HANDLER); \
    } while (0)

#define QZ_BIND_CONTROL(NAME, HANDLER)                                               \
    do {                                                                             \
        if (target == this && selectorName == NAME) return control_selector(HANDLER); \
    } while (0)

// Declares the three hooks in a window class, with the parameter names the macros use.
#define QZ_DECLARE_LAYOUT_BINDING()                                                                          \
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override; \
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override; \
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override
