// The loudness filters of one chip family in five lists, one per kind: names and designs
// new filters, computes and plots their responses, keeps the grids in step and removes
// filters. The device lines are the derived class's.
#pragma once

#include "device/DeviceDataCheck.h"
#include "graph/Mode.h"
#include "loudness/LoudnessArrays.h"
#include "loudness/LoudnessInterfaces.h"

#include <array>
#include <span>
#include <string>
#include <vector>

enum ELoudnessKind
{
    kLoudnessEQBased = 0,
    kLoudnessTrebleBased = 1,
    kLoudnessBassBased = 2,
    kLoudnessBaseTypeCoeff = 3,
    kLoudnessCoeff = 4,
    kLoudnessKindCount = 5,
};

class CLoudnessManager
{
public:
    explicit CLoudnessManager(ILoudnessSectionDesigner* pDesigner);
    virtual ~CLoudnessManager() = default;
    CLoudnessManager(const CLoudnessManager&) = delete;
    CLoudnessManager& operator=(const CLoudnessManager&) = delete;

    // False when the named record is missing (nothing is opened then).
    virtual bool EditLoudnessFilter(int nKind, const std::string& name) = 0;
    virtual bool RemoveLoudnessFilter(const std::string& name) = 0;
    // False, with the lines unchanged, when the named record is missing.
    virtual bool AddToDataFile(int nKind, const std::string& name) = 0;
    virtual bool FormatDataFileLines(const CLoudnessInfo* pLoudnessInfo) = 0;
    virtual bool MergeIntoDataFile(std::vector<std::string>& deviceDataLines) = 0;

    // Each sets name to the new filter's name. False when the filter could not be
    // designed or computed (the name is then used up, the filter not listed).
    bool AddEQBasedFilter(double gainDb, double bandwidth, double centerFrequency, double plotGain,
                          double plotVolume, double logSpaceGain, double logSpaceOffset,
                          double gain, double offset, std::string& name);
    bool AddTrebleBasedFilter(double gainDb, double cutFrequency, double plotGain,
                              double plotVolume, std::string& name);
    bool AddBassBasedFilter(double gainDb, double cutFrequency, double plotGain, double plotVolume,
                            std::string& name);
    bool AddBaseTypeCoefficients(double b0, double b1, double b2, double a1, double a2,
                                 double plotGain, double plotVolume, std::string& name);
    bool AddLoudnessCoefficients(double B0, double B1, double B2, double A1, double A2,
                                 double plotGain, double plotVolume, std::string& name);

    // Recompute one record of its kind in place, plot it again and rewrite its row.
    bool Recalculate(int nKind, CLoudnessInfo* pRecord);
    bool RecalculateEQBasedFilter(CLoudnessInfo* p) { return Recalculate(kLoudnessEQBased, p); }
    bool RecalculateTrebleBasedFilter(CLoudnessInfo* p)
    {
        return Recalculate(kLoudnessTrebleBased, p);
    }
    bool RecalculateBassBasedFilter(CLoudnessInfo* p) { return Recalculate(kLoudnessBassBased, p); }
    bool RecalculateBaseTypeCoefficients(CLoudnessInfo* p)
    {
        return Recalculate(kLoudnessBaseTypeCoeff, p);
    }
    bool RecalculateLoudnessCoefficients(CLoudnessInfo* p)
    {
        return Recalculate(kLoudnessCoeff, p);
    }
    bool RecalculateAll();
    // The sample rate set became nSampleRate (Hz): every filter designed from its values
    // (EQ, treble and bass based) is designed again at it, its row showing what the device
    // data would receive, and the lines chosen for the data file (and the loudness text)
    // are made again from their filter, in their layout, at that rate; coefficients as
    // typed stay as typed. A filter the rate cannot design keeps the coefficients of the
    // rate it was designed at, as do lines whose filter is gone (they then go into no
    // device data of another rate, RefusesDataOfOtherRate). False when a filter or the
    // lines could not follow.
    bool DesignAt(int nSampleRate);

    // The section a record of the kind designs at the document's sampling frequency: the
    // loudness path Y and the denominator X, as they would be stored (the record is not
    // changed). False when it designs none, or one with a coefficient that is not finite.
    bool DesignSection(int nKind, const CLoudnessInfo& record, double (&X)[3],
                       double (&Y)[3]) const;
    // The same at nSampleRate (Hz).
    bool DesignSectionAt(int nKind, const CLoudnessInfo& record, int nSampleRate, double (&X)[3],
                         double (&Y)[3]) const;
    // True when the five loudness coefficients of the record are finite numbers.
    static bool HasFiniteCoefficients(const CLoudnessInfo& record);

    // 20 log10 |N/X| at the frequencies, N = G*Y + V*X, or V*(G*Y + X) under the QZX6060 law.
    std::vector<double> ComputeResponse(std::span<const double> frequencies, int sampleRate,
                                        const double (&X)[3], const double (&Y)[3], double plotGain,
                                        double plotVolume) const;

    CLoudnessInfo* FindLoudnessInfo(CLoudnessInfoArray* pList, const std::string& name) const;
    bool RemoveFromList(CLoudnessInfoArray* pList, const std::string& name);
    bool DeleteLoudnessFilter(int nKind, const std::string& name);
    bool RemoveLoudnessFilterByName(const std::string& name);
    int GetKindFromName(const std::string& name) const;
    bool EditLoudnessFilterByName(const std::string& name);
    bool AddToDataFileByName(const std::string& name);
    bool ClearLoudnessFilters(int nKind);
    bool ClearAllLoudnessFilters();

    // The list, grid and prefix of a kind; null (or empty) for a kind outside 0 to 4.
    CLoudnessInfoArray* List(int nKind);
    const CLoudnessInfoArray* List(int nKind) const;
    ILoudnessGrid* Grid(int nKind) const;
    std::string Prefix(int nKind) const;

    void SetGrid(int nKind, ILoudnessGrid* pGrid);
    // The document and view of the family's design window while it is open; not owned.
    void SetDocument(ILoudnessDocument* pDocument) { m_pDocument = pDocument; }
    void SetView(ILoudnessView* pView) { m_pView = pView; }
    ILoudnessDocument* GetDocument() const { return m_pDocument; }
    ILoudnessView* GetView() const { return m_pView; }
    void SetEditor(ILoudnessEditor* pEditor) { m_pEditor = pEditor; }
    const std::vector<std::string>& DataFileLines() const { return m_DataFileLines; }
    // The sample rate (Hz) the words of the data-file lines were designed at; 0 while they
    // hold the default lines or coefficients as typed, which go with data of any rate.
    int DataFileRate() const { return m_nDataFileRate; }
    CMode& AddToDataFileMode() { return m_AddToDataFileMode; }
    int ColorIndex() const { return m_nColorIndex; }

protected:
    // True when responses follow the QZX6060 law.
    virtual bool UsesQZX6060Law() const { return false; }
    // The rules of the device data the lines merge into.
    virtual CDeviceDataRules DeviceDataRules() const = 0;
    CLoudnessInfo* FindRecord(int nKind, const std::string& name) const;
    // A record that may go to a device file: with finite coefficients. Otherwise the user
    // is told that nothing was written, and false.
    static bool IsWritable(const CLoudnessInfo& record);
    // The derived class made its data-file lines from the record: the lines hold its words,
    // designed at its rate.
    void TookDataFileLines(const CLoudnessInfo& record);
    // The data-file lines made again from their record after it was designed at another
    // rate, in the layout they were made in; the derived class's FormatDataFileLines unless
    // the layout follows a choice made since.
    virtual bool FormatDataFileLinesAgain(const CLoudnessInfo& record)
    {
        return FormatDataFileLines(&record);
    }
    // True, with a message naming the filter and both rates, when the device data lines are
    // for another sample rate (DataSampleRate: the rate their words fit, or their Sample Rate
    // line says) than the one the data-file lines' words were designed at: merged, they would
    // give another filter there.
    bool RefusesDataOfOtherRate(const std::vector<std::string>& deviceDataLines) const;
    // Why the data-file lines go into no file of the sample rate set: their words were
    // designed at another rate, and their filter could not follow the rate set (DesignAt);
    // what + ".  The loudness data of ..." naming both rates, or empty.
    std::string OtherRateOfLines(const std::string& what) const;

    std::vector<std::string> m_DataFileLines;
    // The filter the data-file lines were made from ("" for the default lines).
    std::string m_strDataFileFilter;
    CMode m_AddToDataFileMode;
    ILoudnessEditor* m_pEditor = nullptr;

private:
    std::string NextName(int nKind);
    bool AddRecord(int nKind, std::unique_ptr<CLoudnessInfo> record, std::string& name);
    bool Compute(int nKind, CLoudnessInfo& record);
    bool Section(int nKind, CLoudnessInfo& record, int nSampleRate, double (&X)[3], double (&Y)[3]);
    void ClearList(CLoudnessInfoArray* pList, ILoudnessGrid* pGrid);

    std::array<CLoudnessInfoArray, kLoudnessKindCount> m_Lists;
    std::array<int, kLoudnessKindCount> m_Counts{};
    std::array<ILoudnessGrid*, kLoudnessKindCount> m_Grids{};
    int m_nColorIndex = 0;
    int m_nDataFileRate = 0;
    int m_nSampleRate = 0; // Hz, as DesignAt was last told; 0 before
    ILoudnessSectionDesigner* m_pDesigner;
    ILoudnessDocument* m_pDocument = nullptr;
    ILoudnessView* m_pView = nullptr;
};
