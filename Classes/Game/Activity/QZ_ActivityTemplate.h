// A one-flag record of an activity.
#pragma once

// The flag record nothing else reads: open while it lives.
class QZ_ActivityTemplate {
public:
    QZ_ActivityTemplate() : m_isOpen(true) {}
    ~QZ_ActivityTemplate() { m_isOpen = false; }
    bool getIsOpen() const { return m_isOpen; }
    void setIsOpen(bool open) { m_isOpen = open; }

private:
    bool m_isOpen;
};
