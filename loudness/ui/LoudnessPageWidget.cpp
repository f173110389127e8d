/*
 * Shows one Create Loudness page as a form and passes every user action to the page model, which
 * holds the values. The widget only copies the model's texts into line edits (Refresh) and reports
 * refusals (Refuse). Editing a box, switching between decimal and hex, calculating the plot gain,
 * checking and applying each call the model, then either Refresh or Refuse. Refuse refreshes
 * first, then calls m_OnRefusal so the owning sheet can bring this page forward, then points at
 * the offending box or button, and otherwise falls back to a message box.
 */
#include "loudness/ui/LoudnessPageWidget.h"

#include "framework/core/Services.h"
#include "framework/ui/FieldRefusal.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// The button's text as a message names it (its letter for Alt is P).
constexpr const char* kCalculateButton = "Calculate Plot Gain";
} // namespace

CLoudnessPageWidget::CLoudnessPageWidget(std::unique_ptr<CCreateLoudnessPage> page,
                                         CLoudnessManager& manager, QWidget* parent)
    : QWidget(parent), m_pPage(std::move(page)), m_Manager(manager)
{
    auto* layout = new QVBoxLayout(this);
    // False: the main fields get no Calculate button; only the scaling group gets one.
    layout->addWidget(MakeBoxes(m_pPage->GetFields(), this, false));
    if (m_pPage->IsCoefficientPage())
    {
        auto* base = new QGroupBox("Decimal or Hex", this);
        auto* row = new QHBoxLayout(base);
        m_pDecimal = new QRadioButton("&Decimal", base);
        m_pHex = new QRadioButton("He&x", base);
        m_pDecimal->setObjectName("decimal");
        m_pHex->setObjectName("hex");
        row->addWidget(m_pDecimal);
        row->addWidget(m_pHex);
        layout->addWidget(base);
        // clicked, unlike toggled, does not fire on setChecked, so Refresh cannot start a
        // conversion.
        connect(m_pDecimal, &QRadioButton::clicked, this, [this] { Convert(false); });
        connect(m_pHex, &QRadioButton::clicked, this, [this] { Convert(true); });
    }
    if (m_pPage->HasScaling())
    {
        auto* group = new QGroupBox("Calculate Plot Gain", this);
        auto* inner = new QVBoxLayout(group);
        inner->addWidget(MakeBoxes(m_pPage->GetScalingFields(), group, true));
        layout->addWidget(group);
    }
    layout->addStretch(1);
    // The boxes start out holding the model's texts.
    Refresh();
}

QWidget* CLoudnessPageWidget::MakeBoxes(const std::vector<CCreateLoudnessPage::CField>& fields,
                                        QWidget* parent, bool bWithCalculate)
{
    auto* holder = new QWidget(parent);
    auto* form = new QFormLayout(holder);
    form->setContentsMargins(0, 0, 0, 0);
    // A later field with an id already used replaces the earlier box in m_Boxes, so Refresh and
    // Refuse then reach only the later box.
    for (const CCreateLoudnessPage::CField& field : fields)
    {
        // In the scaling group the button stands between Plot Volume and Plot Gain.
        if (bWithCalculate && field.nId == CCreateLoudnessPage::IDC_PLOT_GAIN)
        {
            // The button exists only when the scaling fields include IDC_PLOT_GAIN; elsewhere
            // m_pCalculate stays null.
            m_pCalculate = new QPushButton("Calculate &Plot Gain", holder);
            m_pCalculate->setObjectName("calculatePlotGain");
            form->addRow(QString(), m_pCalculate);
            connect(m_pCalculate, &QPushButton::clicked, this, [this] { OnCalculatePlotGain(); });
        }
        auto* box = new QLineEdit(holder);
        // For example, field id 7 gives the name "box7".
        box->setObjectName(QString("box%1").arg(field.nId));
        m_Boxes[field.nId] = box;
        form->addRow(QString::fromStdString(field.label), box);
        // Only what the user types is a change: texts the page writes are not.
        connect(box, &QLineEdit::textEdited, this,
                [this, id = field.nId](const QString& text)
                {
                    m_pPage->OnEdited(id, text.toStdString());
                    if (m_OnModified)
                        m_OnModified();
                });
    }
    return holder;
}

QLineEdit* CLoudnessPageWidget::Box(int nId) const
{
    const auto found = m_Boxes.find(nId);
    return found == m_Boxes.end() ? nullptr : found->second;
}

void CLoudnessPageWidget::Refresh()
{
    for (const auto& [id, box] : m_Boxes)
    {
        const QString text = QString::fromStdString(m_pPage->GetText(id));
        // An unchanged box is skipped, so its cursor and selection are not reset.
        if (box->text() != text)
            box->setText(text);
    }
    // The radio buttons exist only on coefficient pages.
    if (m_pDecimal)
    {
        m_pDecimal->setChecked(!m_pPage->IsHex());
        m_pHex->setChecked(m_pPage->IsHex());
    }
}

void CLoudnessPageWidget::Refuse(const CCreateLoudnessPage::CRefusal& refusal)
{
    Refresh();
    if (m_OnRefusal)
        m_OnRefusal();
    // A refused field gets its box, a refused calculation gets its button, and any other refusal
    // gets a plain message.
    if (QLineEdit* box = Box(refusal.nId))
        RefuseTypedValue(*box, m_pPage->FieldName(refusal.nId), refusal.message);
    else if (refusal.nId == CCreateLoudnessPage::IDC_CALCULATE_PLOT_GAIN && m_pCalculate)
        RefuseTypedValue(*m_pCalculate, kCalculateButton, refusal.message);
    else
        Services::MessageBox().Show(refusal.message);
}

bool CLoudnessPageWidget::CheckTyped()
{
    // An empty refusal means the typed values were accepted.
    const auto refusal = m_pPage->CheckTyped(m_Manager);
    if (refusal)
        Refuse(*refusal);
    return !refusal;
}

void CLoudnessPageWidget::Convert(bool bToHex)
{
    const auto refusal = bToHex ? m_pPage->OnHex() : m_pPage->OnDecimal();
    // Refuse refreshes too, so after a refused conversion the radio buttons return to the model's
    // base.
    if (refusal)
        Refuse(*refusal);
    else
        Refresh();
}

void CLoudnessPageWidget::OnCalculatePlotGain()
{
    if (const auto refusal = m_pPage->OnCalculatePlotGain(m_Manager))
    {
        Refuse(*refusal);
        return;
    }
    Refresh();
    // A successful calculation counts as a change, so the sheet can enable Apply.
    if (m_OnModified)
        m_OnModified();
}

bool CLoudnessPageWidget::Apply()
{
    std::string name;
    // The model fills in the filter's name; this widget does not use it.
    if (const auto refusal = m_pPage->Apply(m_Manager, name))
    {
        Refuse(*refusal);
        return false;
    }
    return true;
}

bool CLoudnessPageWidget::FillFrom(const CLoudnessInfo* pInfo,
                                   const CLoudnessGainOffset* pGainOffset)
{
    const bool bFilled = m_pPage->SetLoudnessInfo(pInfo, pGainOffset);
    // The boxes are refreshed whether or not the model took the filter.
    Refresh();
    return bFilled;
}
