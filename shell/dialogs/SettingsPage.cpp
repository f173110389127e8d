/*
 * Builds a settings page as a vertical layout holding form layouts, where each Add call creates a
 * control, marks the page modified on user input and records a CField that binds the control to a
 * member by reference. UpdateData walks m_Fields in the order they were added: filling formats
 * each member into its control, while reading parses each control back into its member and stops
 * at the first refusal. Edit and Check find controls through the same field list by their id.
 */
#include "shell/dialogs/SettingsPage.h"

#include "framework/ui/FieldRefusal.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <climits>

CSettingsPage::CSettingsPage(const char* caption, int nIDD) : m_pCaption(caption), m_nIDD(nIDD)
{
    // The stretch added last stays at the bottom, so BeginGroup inserts groups above it and the
    // fields keep to the top of the page.
    auto* layout = new QVBoxLayout(this);
    m_pForm = new QFormLayout;
    layout->addLayout(m_pForm);
    layout->addStretch();
}

void CSettingsPage::BeginGroup(const char* title)
{
    auto* group = new QGroupBox(title, this);
    m_pForm = new QFormLayout(group);
    // The group goes in just before the trailing stretch (count() - 1); since m_pForm now points
    // at the group's form, every later Add call lands inside this group.
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->count() - 1, group);
}

void CSettingsPage::AddDouble(int nId, const char* label, double& member,
                              std::optional<DialogData::CDoubleRange> range)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(nId));
    // textEdited fires only for user typing, not for setText in WriteField, so filling the fields
    // leaves the page unmodified.
    connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    m_pForm->addRow(label, edit);
    m_Fields.push_back({nId, label, edit, &member, range});
}

void CSettingsPage::AddWholeNumber(int nId, const char* label, double& member,
                                   DialogData::CDoubleRange range, const char* unit)
{
    AddDouble(nId, label, member, range);
    // AddDouble has just pushed the field, so back() is that field and only its wholeUnit changes.
    m_Fields.back().wholeUnit = unit;
}

void CSettingsPage::AddInt(int nId, const char* label, int& member)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(nId));
    connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    m_pForm->addRow(label, edit);
    m_Fields.push_back({nId, label, edit, &member, std::nullopt});
}

void CSettingsPage::AddCheck(int nId, const char* label, bool& member)
{
    auto* check = new QCheckBox(label, this);
    check->setObjectName(QString::number(nId));
    // clicked, unlike toggled, is not emitted by setChecked, so filling the check box does not
    // mark the page modified.
    connect(check, &QCheckBox::clicked, this, [this] { SetModified(); });
    m_pForm->addRow(check);
    m_Fields.push_back({nId, label, check, &member, std::nullopt});
}

void CSettingsPage::AddNote(const char* text)
{
    m_pForm->addRow(new QLabel(text, this));
}

void CSettingsPage::SetModified(bool bModified)
{
    m_bModified = bModified;
    // Only marking the page modified notifies the sheet; clearing the flag calls nothing.
    if (bModified && onModified)
        onModified();
}

QWidget* CSettingsPage::Control(int nId) const
{
    // The first field with the id wins when ids repeat.
    for (const CField& field : m_Fields)
        if (field.nId == nId)
            return field.pControl;
    return nullptr;
}

QLineEdit* CSettingsPage::Edit(int nId) const
{
    return qobject_cast<QLineEdit*>(Control(nId));
}

QCheckBox* CSettingsPage::Check(int nId) const
{
    return qobject_cast<QCheckBox*>(Control(nId));
}

bool CSettingsPage::UpdateData(bool bSaveAndValidate)
{
    for (const CField& field : m_Fields)
    {
        if (!bSaveAndValidate)
            WriteField(field);
        else if (!ReadField(field))
            return false;
    }
    return true;
}

void CSettingsPage::WriteField(const CField& field)
{
    // The casts rely on each Add method pairing a bool member with a check box and an int or
    // double member with a line edit.
    if (bool* const* pFlag = std::get_if<bool*>(&field.member))
        static_cast<QCheckBox*>(field.pControl)->setChecked(**pFlag);
    else if (int* const* pInt = std::get_if<int*>(&field.member))
        static_cast<QLineEdit*>(field.pControl)
            ->setText(QString::fromStdString(DialogData::FormatLong(**pInt)));
    else
        static_cast<QLineEdit*>(field.pControl)
            ->setText(
                QString::fromStdString(DialogData::FormatDouble(*std::get<double*>(field.member))));
}

bool CSettingsPage::ReadField(const CField& field)
{
    if (bool* const* pFlag = std::get_if<bool*>(&field.member))
    {
        **pFlag = static_cast<QCheckBox*>(field.pControl)->isChecked();
        return true;
    }
    auto* edit = static_cast<QLineEdit*>(field.pControl);
    const std::string text = edit->text().toStdString();
    std::string problem;
    if (int* const* pInt = std::get_if<int*>(&field.member))
    {
        const std::optional<long> value = DialogData::ParseLong(text);
        // The parsed long is range-checked before narrowing, so on a 64-bit long "3000000000" is
        // refused rather than wrapped.
        if (value && *value >= INT_MIN && *value <= INT_MAX)
            **pInt = int(*value);
        else
            problem = DialogData::kEnterInteger;
    }
    else if (field.wholeUnit)
    {
        // A whole-number field always has a range, because AddWholeNumber requires one; its bounds
        // are cast to long for the check.
        problem = NoWholeNumberReason(text, long(field.range->dMin), long(field.range->dMax),
                                      field.wholeUnit);
        // The member is written only after the text has passed, so a refused text leaves it as it
        // was.
        if (problem.empty())
            *std::get<double*>(field.member) = *DialogData::ParseDouble(text);
    }
    else
        // The member takes a number before its bounds are checked.
        problem = DialogData::DoubleRefusal(text, field.range, std::get<double*>(field.member));
    if (problem.empty())
        return true;
    // The first refused field ends the read, leaving the members of the fields after it unread.
    RefuseTypedValue(*edit, field.label, problem);
    return false;
}
