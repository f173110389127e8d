// Loudness manager of the QZX2410 and QZX6060: one gain and offset record per filter with
// the chip's four loudness scaling values, the loudness text (QZX6060 or QZX2410 layout)
// that is merged into the family's device data and saved as ".LD241X"/".LD606X", and the
// plot gain of the scaling values. The loudness text is laid out for the chip selected when
// its filter was added to the data file (its chip, LoudnessTextDevice): it goes only into
// data made for that chip and only into that chip's loudness file.
#pragma once

#include "loudness/LoudnessManager.h"

#include <array>
#include <functional>

class CQZX2410_LoudnessManager : public CLoudnessManager
{
public:
    // isQZX6060 tells, at each call, whether the QZX6060 of the family is the target: it
    // chooses the text layout, the response law and the plot-gain law.
    CQZX2410_LoudnessManager(ILoudnessSectionDesigner* pDesigner, std::function<bool()> isQZX6060);

    // The family's device-data manager; not owned.
    bool SetManager(ILoudnessDeviceData* pManager);

    // Files the values under the kind of the name's prefix; false for a name without one.
    bool AddGainOffset(double logSpaceGain, double logSpaceOffset, double gain, double offset,
                       const std::string& name);
    CLoudnessGainOffset* FindGainOffset(CLoudnessGainOffsetArray* pList,
                                        const std::string& name) const;
    bool RemoveGainOffset(CLoudnessGainOffsetArray* pList, const std::string& name);
    CLoudnessGainOffsetArray* GainOffsets(int nKind);

    // The plot gain of the scaling values for a plot volume in (0, kMaxPlotVolume]. False,
    // with plotGain unchanged, for another volume or values that leave the range of the
    // chip's logarithm or antilogarithm.
    static constexpr double kMaxPlotVolume = 15.99999988079071;
    bool CalculatePlotGain(double plotVolume, double logSpaceGain, double logSpaceOffset,
                           double gain, double offset, double* plotGain) const;

    // One value as blank-led byte pairs: 5.23 fixed point in 28 bits, sign-filled to 32
    // bits; key "A8" gives 16 digits, "A1" and "A2" negate. Limits an out-of-range value
    // and sets saturated.
    static std::string FormatHexWords(double value, const std::string& key,
                                      bool* saturated = nullptr);

    bool EditLoudnessFilter(int nKind, const std::string& name) override;
    bool RemoveLoudnessFilter(const std::string& name) override;
    bool AddToDataFile(int nKind, const std::string& name) override;
    // As the QZX2202's: finite values are limited with a warning, a record with a
    // coefficient that is not finite changes neither the lines nor the loudness text.
    bool FormatDataFileLines(const CLoudnessInfo* pLoudnessInfo) override;
    // MergeIntoDataOf the family's data lines, of the chip they were made for
    // (ILoudnessDeviceData::DataDevice).
    bool MergeIntoDataFile(std::vector<std::string>& deviceDataLines) override;
    // One block in the data: the channel's block in place of every loudness block the lines
    // hold (CDeviceDataReading::LoudnessBlocks: of either layout, as written or as a person
    // left it, which LoudnessLinesNotice names), at the place of the block placed here before,
    // else of the first; where they hold none, in place of the channel's register line
    // "A6"/"AB"/"B0" read whole ("AB listening test" is a note and stays), else appended. Every
    // other line stays in its order, and a filter joined to a line taken out stays on a line of
    // its own. Data made for the other chip of the family (nData; 0: none known), or claiming
    // another sample rate than the block's words were designed at, takes no block: refused with
    // a message naming both chips or both rates, the lines as they were; false.
    bool MergeIntoDataOf(std::vector<std::string>& deviceDataLines, int nData);
    // Whether a text line stands where model stands in a loudness block of model's layout,
    // whatever its values: a comment line ("// EQ Gain          =  1.00") is the model up to
    // its last "=" and holds no other after it; any other line holds the model's words,
    // where a word of two hexadecimal digits after the first ("x91 00 80 00 00",
    // " 00 80 00 00") may be any such word; the line ends are the same. A line of a channel
    // block's entry ("Q1" and five words) stands in no loudness block.
    static bool IsLineShapedAs(const std::string& line, const std::string& model);

    const std::string& LoudnessText() const { return m_strLoudnessText; }
    // The chip the loudness text is laid out for (kDeviceQZX2410 or kDeviceQZX6060); 0
    // while there is no text.
    EDeviceId LoudnessTextDevice() const { return m_TextDevice; }
    // Ask for a file and write the loudness text; refused with a message while there is
    // none or when it is laid out for the other chip (".LD241X" takes the QZX2410's text,
    // ".LD606X" the QZX6060's), a failed write is reported.
    bool SaveAsLD241X() const;
    bool SaveAsLD606X() const;

protected:
    bool UsesQZX6060Law() const override { return m_IsQZX6060(); }
    // The family's, in the word order of the chip the data was made for.
    CDeviceDataRules DeviceDataRules() const override;
    // In the layout of the chip the text was laid out for, whatever is selected now.
    bool FormatDataFileLinesAgain(const CLoudnessInfo& record) override;

private:
    // The text and the lines of the record in the layout of the QZX6060 or the QZX2410.
    bool FormatLinesFor(const CLoudnessInfo& record, bool bQZX6060);
    std::string QZX6060Text(const CLoudnessInfo& record, bool& bLimited) const;
    std::string QZX2410Text(const CLoudnessInfo& record, bool& bLimited) const;
    const CLoudnessGainOffset* GainOffsetOf(const CLoudnessInfo& record) const;
    bool SaveAs(EDeviceId chip) const;

    std::array<CLoudnessGainOffsetArray, kLoudnessKindCount> m_GainOffsets;
    ILoudnessDeviceData* m_pQZX2410_Manager = nullptr;
    std::function<bool()> m_IsQZX6060;
    std::string m_strLoudnessText;
    EDeviceId m_TextDevice = EDeviceId(0);
    // The block merged last into each channel, so that the next merge replaces it.
    std::array<std::string, 3> m_MergedBlocks;
};
