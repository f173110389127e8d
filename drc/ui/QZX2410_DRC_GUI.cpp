/*
 * Builds and drives the QZX2410 control dialog. It has two threshold columns (slider, reversed
 * spin and an editable dB text, with positions mapped through m_Scale made from the model's
 * threshold floor), three regions each with a compression/expansion pair and a ratio, and two
 * offsets, the first of which is either derived or specified. Slider and spin feed each other
 * through MoveThreshold. A typed threshold is read by TakeThresholdText on editingFinished, when
 * the focus moves to another control of the dialog, before a close and on Apply; a text that does
 * not read is refused at its box and nothing is taken from it. Apply takes all typed texts, builds
 * a setting on top of the model's current one, lets the model check it and only then applies it.
 */
#include "drc/ui/QZX2410_DRC_GUI.h"

#include "drc/ui/ScaleSlider.h"
#include "drc/ui/SpinButtonCtrl.h"
#include "framework/ui/FieldRefusal.h"
#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/TypedNumber.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <string>
#include <utility>

namespace
{
constexpr int kTickStep = 250; // positions: 25 dB

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A ratio or an offset as its edit shows it: up to 15 significant digits.
QString NumberText(double value)
{
    // %.15g drops trailing zeros: 2.5 shows as 2.5, 4 as 4, and 0.1 as 0.1 rather than a longer
    // binary expansion.
    return Text(FormatC("%.15g", value));
}

QLineEdit* NamedEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

// Two option buttons of which a click selects one and leaves the other pairs alone.
QButtonGroup* PairUp(QWidget* pOwner, QRadioButton* pFirst, QRadioButton* pSecond)
{
    // The group is exclusive and owned by pOwner, so it lives as long as the dialog, and callers
    // need not keep it.
    auto* group = new QButtonGroup(pOwner);
    group->addButton(pFirst);
    group->addButton(pSecond);
    return group;
}
} // namespace

CQZX2410_DRC_GUI::CQZX2410_DRC_GUI(CQZX2410_DRC_Manager* pManager, QWidget* pParent)
    : CControlDialog(pParent), m_pManager(pManager), m_Scale(pManager->GetThresholdFloor())
{
    setObjectName("QZX2410_DRC_GUI");
    BuildControls();
    OnInitDialog();
}

CQZX2410_DRC_GUI::~CQZX2410_DRC_GUI()
{
    // This runs before QWidget's teardown deletes the edits. Unhooked here, a focus loss or an
    // editingFinished during that teardown cannot reach eventFilter or TakeThresholdText on
    // members already destroyed.
    for (const CThresholdControls& c : m_Thresholds)
    {
        c.pEdit->removeEventFilter(this);
        disconnect(c.pEdit, nullptr, this, nullptr);
    }
}

QWidget* CQZX2410_DRC_GUI::BuildThreshold(int i, const char* pTitle)
{
    CThresholdControls& c = m_Thresholds[i];
    const QString name = QString("Threshold%1").arg(i + 1);
    std::vector<int> ticks;
    std::vector<CScaleSlider::CMark> marks = {{0, "0.0"}};
    // Places a tick every kTickStep positions, from kTickStep up to but never at GetMax, each
    // labelled with its dB to one decimal; the bottom end carries the floor instead. For example,
    // a GetMax of 900 gives ticks at 250, 500 and 750.
    for (int p = kTickStep; p < m_Scale.GetMax(); p += kTickStep)
    {
        ticks.push_back(p);
        marks.push_back({p, Text(FormatC("%.1f", m_Scale.PositionToDb(p)))});
    }
    marks.push_back({m_Scale.GetMax(), Text(FormatC("%.1f", m_Scale.GetFloor()))});
    c.pSlider = new CScaleSlider(m_Scale.GetMax(), kTickStep, ticks, marks);
    c.pSlider->GetSlider()->setObjectName(name + "Slider");
    c.pSlider->setMinimumHeight(220);
    c.pSpin = new CSpinButtonCtrl;
    c.pSpin->setObjectName(name + "Spin");
    // Reversed, so that the up arrow moves toward 0 dB like the slider's top.
    c.pSpin->SetRange(m_Scale.GetMax(), m_Scale.GetMin());
    c.pSpin->SetAccel({{0, 1}, {1, 10}, {2, 100}});
    c.pEdit = NamedEdit(name + "Text");
    c.pEdit->setMaximumWidth(110);

    auto* column = new QWidget;
    auto* layout = new QGridLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(pTitle), 0, 0, 1, 2);
    layout->addWidget(c.pSlider, 1, 0);
    layout->addWidget(c.pSpin, 1, 1, Qt::AlignVCenter);
    layout->addWidget(c.pEdit, 2, 0, 1, 2);

    // A slider move makes MoveThreshold move the spin (false). A spin move makes it move the
    // slider with the slider's signal blocked (true), so neither move echoes back.
    connect(c.pSlider->GetSlider(), &QSlider::valueChanged, this,
            [this, i](int nPosition) { MoveThreshold(i, nPosition, false); });
    c.pSpin->m_StepRequested = [this](int nNew)
    { return nNew >= m_Scale.GetMin() && nNew <= m_Scale.GetMax(); };
    c.pSpin->m_PositionChanged = [this, i](int nPosition) { MoveThreshold(i, nPosition, true); };
    connect(c.pEdit, &QLineEdit::editingFinished, this,
            [this, i]
            {
                // std::exchange reads and clears the flag. An editingFinished that follows a focus
                // loss to another window or a popup is skipped once, and the typed text stays as
                // it is.
                if (!std::exchange(m_bWindowLeft, false))
                    TakeThresholdText(i);
            });
    // The edit's focus events pass through eventFilter, which takes the text when the focus moves
    // elsewhere in the dialog, even if the text is unedited since a refusal.
    c.pEdit->installEventFilter(this);
    return column;
}

QWidget* CQZX2410_DRC_GUI::BuildRegion(int i)
{
    CRegionControls& r = m_Regions[i];
    const QString name = QString("Region%1").arg(i);
    auto* group = new QGroupBox(QString("Region %1").arg(i));
    r.pCompression = new QRadioButton("Compression");
    r.pCompression->setObjectName(name + "Compression");
    r.pExpansion = new QRadioButton("Expansion");
    r.pExpansion->setObjectName(name + "Expansion");
    r.pRatio = NamedEdit(QString("Ratio%1").arg(i));
    PairUp(this, r.pCompression, r.pExpansion);
    auto* layout = new QGridLayout(group);
    layout->addWidget(r.pCompression, 0, 0);
    layout->addWidget(r.pExpansion, 1, 0);
    layout->addWidget(new QLabel("Ratio"), 0, 1);
    layout->addWidget(r.pRatio, 1, 1);
    return group;
}

QWidget* CQZX2410_DRC_GUI::BuildOffsets()
{
    m_edOffset1 = NamedEdit("Offset1");
    m_edOffset2 = NamedEdit("Offset2");
    m_pDeriveOffset1 = new QRadioButton("Derive Offset1");
    m_pDeriveOffset1->setObjectName("DeriveOffset1");
    m_pSpecifyOffset1 = new QRadioButton("Specify Offset1");
    m_pSpecifyOffset1->setObjectName("SpecifyOffset1");
    PairUp(this, m_pDeriveOffset1, m_pSpecifyOffset1);
    // clicked comes only from the user, not from setChecked, so OnInitDialog sets the Offset1
    // edit's enabled state itself.
    connect(m_pDeriveOffset1, &QRadioButton::clicked, this, [this] { OnOffsetOption(false); });
    connect(m_pSpecifyOffset1, &QRadioButton::clicked, this, [this] { OnOffsetOption(true); });
    auto* offsets = new QWidget;
    auto* layout = new QGridLayout(offsets);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("Offset1"), 0, 0);
    layout->addWidget(m_edOffset1, 0, 1);
    layout->addWidget(m_pDeriveOffset1, 0, 2);
    layout->addWidget(new QLabel("Offset2"), 1, 0);
    layout->addWidget(m_edOffset2, 1, 1);
    layout->addWidget(m_pSpecifyOffset1, 1, 2);
    return offsets;
}

void CQZX2410_DRC_GUI::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* thresholds = new QHBoxLayout;
    thresholds->addWidget(BuildThreshold(0, "Threshold1"));
    thresholds->addSpacing(12);
    thresholds->addWidget(BuildThreshold(1, "Threshold2"));
    layout->addLayout(thresholds);
    for (int i = 0; i < 3; ++i)
        layout->addWidget(BuildRegion(i));
    layout->addWidget(BuildOffsets());
    m_pApply = new QPushButton("&Apply");
    m_pApply->setObjectName("Apply");
    m_pApply->setAutoDefault(false);
    connect(m_pApply, &QPushButton::clicked, this, [this] { OnApply(); });
    layout->addWidget(m_pApply, 0, Qt::AlignRight);
}

void CQZX2410_DRC_GUI::OnInitDialog()
{
    // The dialog shows the model's setting: reopening the design keeps it.
    const CQZX2410_DRC_Setting s = m_pManager->GetSetting();
    const double thresholds[2] = {s.dThreshold1, s.dThreshold2};
    for (int i = 0; i < 2; ++i)
    {
        CThresholdControls& c = m_Thresholds[i];
        // The position only places the slider and the spin. m_Threshold and the text keep the
        // model's exact value, so an untouched box matches strAccepted and TakeThresholdText keeps
        // that value rather than the position's rounding.
        const int nPosition = m_Scale.OpeningPosition(thresholds[i]);
        {
            const QSignalBlocker blocker(c.pSlider->GetSlider());
            c.pSlider->GetSlider()->setValue(nPosition);
        }
        // The spin is set directly, not through MoveThreshold, which would replace the exact text
        // with the position's text.
        c.pSpin->SetPos(nPosition);
        m_Threshold[i] = thresholds[i];
        c.strAccepted = Text(DoubleToString(thresholds[i]));
        c.pEdit->setText(c.strAccepted);
    }
    // Exactly one button of each pair is checked from the start, and the exclusive group keeps it
    // that way.
    for (int i = 0; i < 3; ++i)
    {
        (s.bRegionCompression[i] ? m_Regions[i].pCompression : m_Regions[i].pExpansion)
            ->setChecked(true);
        m_Regions[i].pRatio->setText(NumberText(s.dRatio[i]));
    }
    (s.bSpecifyOffset1 ? m_pSpecifyOffset1 : m_pDeriveOffset1)->setChecked(true);
    m_edOffset1->setEnabled(s.bSpecifyOffset1);
    m_edOffset1->setText(NumberText(s.dOffset1));
    m_edOffset2->setText(NumberText(s.dOffset2));
    // The words and the view's curve of the setting shown.
    m_pManager->CalculateDrcCurve();
}

void CQZX2410_DRC_GUI::MoveThreshold(int i, int nPosition, bool bMoveSlider)
{
    CThresholdControls& c = m_Thresholds[i];
    // A moved threshold's text counts as accepted, so TakeThresholdText does not read it again;
    // m_Threshold becomes the position's dB.
    c.strAccepted = Text(m_Scale.PositionText(nPosition));
    c.pEdit->setText(c.strAccepted);
    m_Threshold[i] = m_Scale.PositionToDb(nPosition);
    if (bMoveSlider)
    {
        // The slider follows without reporting the move as its own.
        const QSignalBlocker blocker(c.pSlider->GetSlider());
        c.pSlider->GetSlider()->setValue(nPosition);
    }
    else
        c.pSpin->SetPos(nPosition);
}

bool CQZX2410_DRC_GUI::TakeThresholdText(int i)
{
    CThresholdControls& c = m_Thresholds[i];
    // The text is unchanged since it was last set or taken, so nothing is read and m_Threshold
    // stays, for example at the exact model value OnInitDialog set.
    if (c.pEdit->text() == c.strAccepted)
        return true;
    // Only this threshold's controls change: what was typed elsewhere stays.
    double dB = 0.0;
    std::string error;
    // A refused text leaves m_Threshold, the slider and the spin as they were, and the typing
    // stays in the box.
    if (!m_Scale.ReadThreshold(c.pEdit->text().toStdString(), dB, error))
    {
        RefuseTypedValue(*c.pEdit, FieldName(i == 0 ? EField::kThreshold1 : EField::kThreshold2),
                         error);
        return false;
    }
    m_Threshold[i] = dB;
    c.strAccepted = c.pEdit->text();
    // m_Threshold keeps the typed dB itself; only the slider and the spin move to the nearest
    // position on the scale.
    const int nPosition = m_Scale.TypedPosition(dB);
    c.pSpin->SetPos(nPosition);
    // The signal is blocked so that valueChanged does not run MoveThreshold, which would overwrite
    // the typed text and its dB with the position's.
    const QSignalBlocker blocker(c.pSlider->GetSlider());
    c.pSlider->GetSlider()->setValue(nPosition);
    return true;
}

std::optional<double> CQZX2410_DRC_GUI::ReadNumber(EField field)
{
    QLineEdit* pEdit = Edit(field);
    const std::string text = pEdit->text().toStdString();
    // The whole text must read as one number. Otherwise the box is told why and nullopt is
    // returned.
    const std::optional<double> value = ParseWholeDouble(text);
    if (!value)
        RefuseTypedValue(*pEdit, FieldName(field), NoNumberReason(text));
    return value;
}

QLineEdit* CQZX2410_DRC_GUI::Edit(EField field) const
{
    switch (field)
    {
    case EField::kThreshold1:
    case EField::kThreshold2:
        return m_Thresholds[field == EField::kThreshold1 ? 0 : 1].pEdit;
    case EField::kRatio0:
    case EField::kRatio1:
    case EField::kRatio2:
        // Counted from kRatio0, so kRatio2 gives region 2.
        return m_Regions[int(field) - int(EField::kRatio0)].pRatio;
    case EField::kOffset1:
        return m_edOffset1;
    case EField::kOffset2:
    // kNone, a model error that names no field, falls through with kOffset2 to the Offset2 box.
    case EField::kNone:
        break;
    }
    return m_edOffset2;
}

bool CQZX2410_DRC_GUI::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    for (int i = 0; i < 2; ++i)
    {
        if (pWatched != m_Thresholds[i].pEdit)
            continue;
        if (pEvent->type() == QEvent::FocusIn)
            m_bWindowLeft = false;
        // Only a focus loss is acted on; every other event of the edit goes on unhandled.
        if (pEvent->type() != QEvent::FocusOut)
            break;
        // The focus going to another window, or to a menu, leaves the typing as it is; the
        // focus going to another control of the dialog takes it, whether or not it was
        // edited since it was last refused (editingFinished comes only for an edited text).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(pEvent)->reason();
        m_bWindowLeft = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (!m_bWindowLeft)
            TakeThresholdText(i);
    }
    // The base class's answer is returned for every object and event, so the filter only watches
    // and never stops an event.
    return CControlDialog::eventFilter(pWatched, pEvent);
}

void CQZX2410_DRC_GUI::OnOffsetOption(bool bSpecify)
{
    // The choice reaches the model with the rest of the setting on Apply.
    m_edOffset1->setEnabled(bSpecify);
}

bool CQZX2410_DRC_GUI::TakeTypedValues()
{
    // Thresholds come first, then the ratios and offsets in order. The first refusal ends the
    // pass, so only one box is told at a time.
    for (int i = 0; i < 2; ++i)
        if (!TakeThresholdText(i))
            return false;
    // Offset1 is read only while specified. These reads only check the texts; OnApply reads them
    // again.
    for (const EField field :
         {EField::kRatio0, EField::kRatio1, EField::kRatio2, EField::kOffset1, EField::kOffset2})
        if ((field != EField::kOffset1 || m_pSpecifyOffset1->isChecked()) && !ReadNumber(field))
            return false;
    return true;
}

bool CQZX2410_DRC_GUI::OnApply()
{
    if (!TakeTypedValues())
        return false;
    // Every box reads as a number now.
    const auto number = [this](EField field) { return ReadNumber(field).value_or(0.0); };
    // Starting from the model's current setting keeps any field the dialog does not show.
    CQZX2410_DRC_Setting s = m_pManager->GetSetting();
    s.dThreshold1 = m_Threshold[0];
    s.dThreshold2 = m_Threshold[1];
    const EField ratios[3] = {EField::kRatio0, EField::kRatio1, EField::kRatio2};
    for (int i = 0; i < 3; ++i)
    {
        s.dRatio[i] = number(ratios[i]);
        const bool bCompression = m_Regions[i].pCompression->isChecked();
        // Each exclusive pair started with one button checked, so neither being checked is a
        // broken state.
        if (!bCompression && !m_Regions[i].pExpansion->isChecked())
            MORVANE_CHECK_FAILED();
        s.bRegionCompression[i] = bCompression;
    }
    // Offset1 is read only while it is specified; its edit is disabled otherwise.
    s.bSpecifyOffset1 = m_pSpecifyOffset1->isChecked();
    if (s.bSpecifyOffset1)
        s.dOffset1 = number(EField::kOffset1);
    s.dOffset2 = number(EField::kOffset2);
    // The model's own check, at the box that holds what it refuses (the message names it).
    EField field = EField::kNone;
    // The model reports the box at fault through field, and its message already names it, so no
    // name is passed. A refusal with no field lands on the Offset2 box (see Edit).
    if (const std::string error = m_pManager->SettingError(s, &field); !error.empty())
    {
        RefuseTypedValue(*Edit(field), {}, error);
        return false;
    }
    // The dialog keeps the typed values whether or not the model takes the setting.
    return m_pManager->ApplySetting(s);
}
