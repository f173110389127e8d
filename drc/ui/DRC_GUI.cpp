/*
 * Builds and drives the compression control dialog: a threshold column whose slider, reversed spin
 * and read-only text always show one position, and a column of mode and time choice boxes with an
 * Apply button. OnInitDialog loads the model's setting into the controls once, at construction.
 * After that the controls change only dialog state (m_Threshold, the four CMode flags and the box
 * indexes), and the model sees nothing until Apply hands it what GetSetting builds. The slider and
 * the spin feed each other through MoveThreshold, with the slider's signal blocked whenever the
 * spin moves it, so each move updates the text and dB value once. Closing a mode box's list turns
 * its mode on and its partner's off, and the label colours follow.
 */
#include "drc/ui/DRC_GUI.h"

#include "drc/DrcThresholdScale.h"
#include "drc/ui/ChoiceComboBox.h"
#include "drc/ui/ScaleSlider.h"
#include "drc/ui/SpinButtonCtrl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
// Label colours: red for a mode in force above the threshold, blue below it, and grey for the mode
// of a pair that is off.
const QColor kAboveColor(255, 0, 0); // the view's line above the threshold
const QColor kBelowColor(0, 0, 255);
const QColor kNotInForce(128, 128, 128);

// Changes only the WindowText role of this label's own palette, the role QLabel draws its text
// with.
void SetTextColor(QLabel* pLabel, const QColor& color)
{
    QPalette palette = pLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    pLabel->setPalette(palette);
}

QLabel* NamedLabel(const char* pText, const char* pName)
{
    auto* label = new QLabel(pText);
    label->setObjectName(pName);
    return label;
}

CChoiceComboBox* NamedBox(const char* pName)
{
    auto* box = new CChoiceComboBox;
    box->setObjectName(pName);
    return box;
}
} // namespace

CDRC_GUI::CDRC_GUI(CDRC_Manager* pManager, QWidget* pParent)
    : CControlDialog(pParent), m_pManager(pManager)
{
    // The object name keys the place CControlDialog keeps on the parent window, so it has to be
    // set before the dialog is first placed; a later dialog of this kind then opens where this one
    // was left.
    setObjectName("DRC_GUI");
    BuildControls();
    // Runs after BuildControls because it writes into the controls that BuildControls made.
    OnInitDialog();
}

QWidget* CDRC_GUI::BuildThresholdColumn()
{
    using namespace DrcThreshold;
    std::vector<CScaleSlider::CMark> marks;
    const char* texts[] = {"0.0",   "-10.0", "-20.0", "-30.0", "-40.0",
                           "-50.0", "-60.0", "-70.0", "-80.0"};
    // The 10 dB marks from -10 dB to -80 dB, and the two ends.
    const std::vector<int> ticks = {27, 53, 80, 107, 133, 160, 187, 213};
    // The slider's top, position 0, is marked 0 dB, and its bottom, kSliderMax, carries the lowest
    // mark.
    marks.push_back({0, texts[0]});
    // Tick i takes text i+1 because texts[0] went to position 0, so ticks must hold one entry
    // fewer than texts.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        marks.push_back({ticks[i], texts[i + 1]});
    marks.push_back({kSliderMax, "-89.625"});
    m_slThreshold = new CScaleSlider(kSliderMax, 27, ticks, marks);
    m_slThreshold->GetSlider()->setObjectName("ThresholdSlider");
    m_slThreshold->setMinimumHeight(260);
    m_spThreshold = new CSpinButtonCtrl;
    m_spThreshold->setObjectName("ThresholdSpin");
    // Reversed, so that the up arrow moves toward 0 dB like the slider's top.
    m_spThreshold->SetRange(kSliderMax, kSliderMin);
    m_spThreshold->SetAccel({{0, 1}, {1, 4}, {2, 8}});
    m_edThreshold = new QLineEdit;
    m_edThreshold->setObjectName("ThresholdText");
    // The threshold changes only through the slider or the spin, so this text is never read back.
    m_edThreshold->setReadOnly(true);
    m_edThreshold->setMaximumWidth(110);

    auto* column = new QWidget;
    auto* layout = new QGridLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("Threshold"), 0, 0, 1, 2);
    layout->addWidget(m_slThreshold, 1, 0);
    layout->addWidget(m_spThreshold, 1, 1, Qt::AlignVCenter);
    layout->addWidget(m_edThreshold, 2, 0, 1, 2);
    return column;
}

QWidget* CDRC_GUI::BuildChoiceColumn()
{
    m_stAboveCompression = NamedLabel("Compression", "AboveCompressionLabel");
    m_stAboveExpansion = NamedLabel("Expansion", "AboveExpansionLabel");
    m_stBelowCompression = NamedLabel("Compression", "BelowCompressionLabel");
    m_stBelowExpansion = NamedLabel("Expansion", "BelowExpansionLabel");
    m_cbAboveCompression = NamedBox("AboveCompression");
    m_cbAboveExpansion = NamedBox("AboveExpansion");
    m_cbBelowCompression = NamedBox("BelowCompression");
    m_cbBelowExpansion = NamedBox("BelowExpansion");
    m_cbEnergyTime = NamedBox("EnergyTime");
    m_cbAttackTime = NamedBox("AttackTime");
    m_cbDecayTime = NamedBox("DecayTime");

    // Builds one framed 2x2 grid with each label beside its box, the compression row above the
    // expansion row.
    const auto pair = [](const char* pTitle, QLabel* l1, QWidget* b1, QLabel* l2, QWidget* b2)
    {
        auto* group = new QGroupBox(pTitle);
        auto* grid = new QGridLayout(group);
        grid->addWidget(l1, 0, 0);
        grid->addWidget(b1, 0, 1);
        grid->addWidget(l2, 1, 0);
        grid->addWidget(b2, 1, 1);
        return group;
    };
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pair("Above Threshold", m_stAboveCompression, m_cbAboveCompression,
                           m_stAboveExpansion, m_cbAboveExpansion));
    layout->addWidget(pair("Below Threshold", m_stBelowCompression, m_cbBelowCompression,
                           m_stBelowExpansion, m_cbBelowExpansion));
    auto* times = new QGridLayout;
    times->addWidget(new QLabel("Energy Level\nDetection Time"), 0, 0);
    times->addWidget(m_cbEnergyTime, 0, 1);
    times->addWidget(new QLabel("Attack Time"), 1, 0);
    times->addWidget(m_cbAttackTime, 1, 1);
    times->addWidget(new QLabel("Decay Time"), 2, 0);
    times->addWidget(m_cbDecayTime, 2, 1);
    layout->addLayout(times);
    layout->addStretch(1);
    m_pApply = new QPushButton("&Apply");
    m_pApply->setObjectName("Apply");
    // Enter applies nothing in this dialog.
    m_pApply->setAutoDefault(false);
    layout->addWidget(m_pApply, 0, Qt::AlignRight);
    return column;
}

void CDRC_GUI::BuildControls()
{
    // The choice column takes all extra width (stretch 1), and the threshold column keeps its own
    // width.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildThresholdColumn());
    layout->addSpacing(12);
    layout->addWidget(BuildChoiceColumn(), 1);

    // Any unblocked change of the slider's value reaches MoveThreshold, which also moves the spin.
    connect(m_slThreshold->GetSlider(), &QSlider::valueChanged, this,
            [this](int nPosition) { OnSliderMoved(nPosition); });
    // The spin asks before each step whether it may take the new position; OnSpinStep answers.
    m_spThreshold->m_StepRequested = [this](int nNew) { return OnSpinStep(nNew); };
    m_spThreshold->m_PositionChanged = [this](int nPosition) { OnSpinMoved(nPosition); };
    // Closing a mode box's list chooses that mode and drops its partner, whether or not the
    // selection changed, so each pair keeps exactly one mode on.
    m_cbAboveCompression->m_OnCloseUp = [this]
    { OnCloseUp(m_AboveCompressionChosen, m_AboveExpansionChosen); };
    m_cbAboveExpansion->m_OnCloseUp = [this]
    { OnCloseUp(m_AboveExpansionChosen, m_AboveCompressionChosen); };
    m_cbBelowCompression->m_OnCloseUp = [this]
    { OnCloseUp(m_BelowCompressionChosen, m_BelowExpansionChosen); };
    m_cbBelowExpansion->m_OnCloseUp = [this]
    { OnCloseUp(m_BelowExpansionChosen, m_BelowCompressionChosen); };
    connect(m_pApply, &QPushButton::clicked, this, [this] { OnApply(); });
}

void CDRC_GUI::FillBox(CChoiceComboBox* pBox, const CDrcChoice* pTable, int nCount, int nSelected)
{
    pBox->clear();
    for (int i = 0; i < nCount; ++i)
        pBox->addItem(pTable[i].szLabel);
    // A stored index outside the table falls back to the first entry: with nCount 4, an nSelected
    // of 5 or of -1 selects index 0.
    pBox->setCurrentIndex(nSelected >= 0 && nSelected < nCount ? nSelected : 0);
}

void CDRC_GUI::OnInitDialog()
{
    // The dialog shows the model's setting: reopening the design keeps it.
    const CDRC_Manager& m = *m_pManager;
    const CDrcSetting s = m.GetSetting();
    const int nPosition = DrcThreshold::DbToPosition(s.dThreshold);
    {
        // The signal is blocked so that setValue does not call MoveThreshold through valueChanged.
        // MoveThreshold then runs once below, even when the slider already stood at nPosition and
        // would have signalled nothing.
        const QSignalBlocker blocker(m_slThreshold->GetSlider());
        m_slThreshold->GetSlider()->setValue(nPosition);
    }
    MoveThreshold(nPosition);
    FillBox(m_cbAboveCompression, m.m_pAboveCompressionTable, m.m_nAboveCompressionCount,
            s.nAboveCompression);
    FillBox(m_cbAboveExpansion, m.m_pAboveExpansionTable, m.m_nAboveExpansionCount,
            s.nAboveExpansion);
    FillBox(m_cbBelowExpansion, m.m_pBelowExpansionTable, m.m_nBelowExpansionCount,
            s.nBelowExpansion);
    FillBox(m_cbBelowCompression, m.m_pBelowCompressionTable, m.m_nBelowCompressionCount,
            s.nBelowCompression);
    FillBox(m_cbEnergyTime, m.m_pTimeTable, m.m_nTimeCount, s.nEnergyTime);
    FillBox(m_cbDecayTime, m.m_pTimeTable, m.m_nTimeCount, s.nDecayTime);
    FillBox(m_cbAttackTime, m.m_pTimeTable, m.m_nTimeCount, s.nAttackTime);
    // Each pair gets exactly one mode on: a true bAboveCompression turns above compression on and
    // above expansion off, and false does the reverse. The below pair follows bBelowExpansion the
    // same way.
    m_AboveCompressionChosen.SetState(s.bAboveCompression ? 1 : 0);
    m_AboveExpansionChosen.SetState(s.bAboveCompression ? 0 : 1);
    m_BelowExpansionChosen.SetState(s.bBelowExpansion ? 1 : 0);
    m_BelowCompressionChosen.SetState(s.bBelowExpansion ? 0 : 1);
    UpdateLabelColors();
}

void CDRC_GUI::MoveThreshold(int nPosition)
{
    // Text, dB value and spin all come from one position, so they agree whichever control moved.
    m_edThreshold->setText(QString::fromStdString(DrcThreshold::PositionText(nPosition)));
    m_Threshold = DrcThreshold::PositionToDb(nPosition);
    m_spThreshold->SetPos(nPosition);
}

void CDRC_GUI::OnSliderMoved(int nPosition)
{
    MoveThreshold(nPosition);
}

bool CDRC_GUI::OnSpinStep(int nNewPosition) const
{
    // A true result lets the spin take the new position; a step past either end of the slider's
    // range is refused, and the spin stays where it was.
    return nNewPosition >= DrcThreshold::kSliderMin && nNewPosition <= DrcThreshold::kSliderMax;
}

void CDRC_GUI::OnSpinMoved(int nPosition)
{
    // The slider follows the spin without reporting the move as its own.
    {
        const QSignalBlocker blocker(m_slThreshold->GetSlider());
        m_slThreshold->GetSlider()->setValue(nPosition);
    }
    MoveThreshold(nPosition);
}

void CDRC_GUI::OnCloseUp(CMode& chosen, CMode& other)
{
    chosen.TurnOn();
    other.TurnOff();
    UpdateLabelColors();
}

void CDRC_GUI::UpdateLabelColors()
{
    SetTextColor(m_stAboveCompression, m_AboveCompressionChosen.IsOn() ? kAboveColor : kNotInForce);
    SetTextColor(m_stAboveExpansion, m_AboveExpansionChosen.IsOn() ? kAboveColor : kNotInForce);
    SetTextColor(m_stBelowCompression, m_BelowCompressionChosen.IsOn() ? kBelowColor : kNotInForce);
    SetTextColor(m_stBelowExpansion, m_BelowExpansionChosen.IsOn() ? kBelowColor : kNotInForce);
}

CDrcSetting CDRC_GUI::GetSetting() const
{
    // Only one flag per pair is recorded, because the partner is always its opposite; OnInitDialog
    // reads the setting back the same way.
    CDrcSetting s;
    // This is the dB of the last position shown; it is not read from the text.
    s.dThreshold = m_Threshold;
    s.bAboveCompression = m_AboveCompressionChosen.IsOn();
    // The indexes point into the manager's tables, the same tables FillBox filled the boxes from.
    s.nAboveCompression = m_cbAboveCompression->currentIndex();
    s.nAboveExpansion = m_cbAboveExpansion->currentIndex();
    s.bBelowExpansion = m_BelowExpansionChosen.IsOn();
    s.nBelowCompression = m_cbBelowCompression->currentIndex();
    s.nBelowExpansion = m_cbBelowExpansion->currentIndex();
    s.nEnergyTime = m_cbEnergyTime->currentIndex();
    s.nAttackTime = m_cbAttackTime->currentIndex();
    s.nDecayTime = m_cbDecayTime->currentIndex();
    return s;
}

void CDRC_GUI::OnApply()
{
    // Without a manager, Apply does nothing and the setting stays in the dialog.
    if (m_pManager)
        m_pManager->ApplySetting(GetSetting());
}
