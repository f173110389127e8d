// Small member types of the speaker document: the record of one companion file and the
// two-step flag of the raw curve's log sampling.
#pragma once

#include "graph/Mode.h"

#include <string>

// One companion file of the design. Its own state says that the document holds content
// for the file; m_ChangedMode that the content changed since it was last saved or
// opened. The name is the file's full path.
class CFileRecord : public CMode
{
public:
    // Another name leaves behind what the file of the old name holds.
    bool SetName(const std::string& name)
    {
        if (name != m_strName)
            m_strNotWrittenBack.clear();
        m_strName = name;
        return true;
    }
    std::string GetName() const { return m_strName; }
    // New content was produced: present and not saved.
    void MarkNewContent()
    {
        TurnOn();
        m_ChangedMode.TurnOn();
    }
    // Neither present nor unsaved.
    void Clear()
    {
        TurnOff();
        m_ChangedMode.TurnOff();
    }

    // What the file of the name holds that a save there does not write back, as the
    // question before such a save names it ("the notes on lines 1 and 5"), set when the
    // file is read; empty when a save writes back all the file holds, as in every file the
    // program wrote.
    void SetNotWrittenBack(const std::string& what) { m_strNotWrittenBack = what; }
    const std::string& GetNotWrittenBack() const { return m_strNotWrittenBack; }
    // A save wrote the file at path: the file of the name, when it is that one, now holds
    // all a save writes.
    void Written(const std::string& path)
    {
        if (path == m_strName)
            m_strNotWrittenBack.clear();
    }

    CMode m_ChangedMode;

private:
    std::string m_strName;
    std::string m_strNotWrittenBack;
};

// Pending (to be done) and acknowledged (done), both false at first.
class CPendingFlag
{
public:
    virtual ~CPendingFlag() = default;

    bool Reset()
    {
        m_bPending = m_bAcknowledged = false;
        return true;
    }
    bool Set()
    {
        m_bPending = true;
        m_bAcknowledged = false;
        return true;
    }
    bool IsPending() const { return m_bPending; }
    bool IsNotPending() const { return !m_bPending; }
    // A pending flag becomes acknowledged (TRUE); any other state stays (FALSE).
    bool Acknowledge()
    {
        if (!m_bPending)
            return false;
        m_bPending = false;
        m_bAcknowledged = true;
        return true;
    }
    bool IsAcknowledged() const { return m_bAcknowledged; }
    bool IsNotAcknowledged() const { return !m_bAcknowledged; }

private:
    bool m_bPending = false;
    bool m_bAcknowledged = false;
};
