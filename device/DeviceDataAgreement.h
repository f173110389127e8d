// Device data holds every filter twice: as its filter line ("!# " and the filter's text) and as
// the coefficient words the chip is programmed from (QZX2201/QZX2202: a register line of each
// bank; QZX2410/QZX6060: an entry "Q<n>" of five word lines), and it says the sample rate they
// were made at. The additive restart programs from the words, Add and Replace Filter
// Parameters Grid Data take the filter lines: where the two disagree, each command does
// something else with the data, and the user is told. The words the filter lines give are the
// program's own (CollectActiveFilters and the chip's word of each coefficient), designed at the
// rate the data is for.
#pragma once

#include "device/DeviceDataCheck.h"
#include "device/DeviceDataRecords.h"

#include <optional>
#include <string>
#include <vector>

// What the data says of itself, read once.
struct CDataAgreement
{
    // The rate its words fit: its filter lines designed at it give the most words as they stand
    // (all of them where bWordsFit), tried at the rates its Sample Rate line stands for first,
    // the one set first among them, then at the rate set and the common rates from 8000 Hz to
    // 192000 Hz; 0 where no filter line gives a word of it, or it holds no filter line.
    int nWordsRateHz = 0;
    bool bWordsFit = false;
    // What its Sample Rate line says (CDeviceDataReading::RateLine).
    CRateLine rateLine;
    // What does not agree, one line each, in the order of the text: empty for data that
    // agrees with itself, as the program writes it.
    std::vector<std::string> disagreements;
};

// Compares what the reading of the data holds, by the family's rules; rules.nSampleRate is the
// rate set (0 for none). What is compared and named:
// - a filter line whose filter no words stand for (no register line of either bank of its
//   place in output order, no entry "Q<n>" of its number), and words that no filter line gives
//   (a register or an entry past the filters, a QZX2410/QZX6060 register line beside the
//   entries);
// - words other than the filter line of their place gives (tuned by hand: told, not refused);
// - a register or an entry programmed twice (the chip keeps the last words);
// - a filter line that is not active (where other words disagree), or that the data's rate
//   cannot design;
// - the heading "!# Filter Parameters" written otherwise (CDataLine::bHeadingOtherwise), or none
//   beside filter lines; a filter line written otherwise (CDataLine::bFilterOtherwise);
// - a Sample Rate line that does not read, or that says another rate than the words fit; a
//   second one that says another rate; no Sample Rate line where the words fit another rate
//   than the one set;
// - a filter line set apart behind a comment mark (CDataLine::bFilterSetApart); a setting
//   joined to a register line (CDataLine::joinedSetting);
// - of the QZX2410/QZX6060, the line that begins another channel's entries than the first's
//   (the restart takes the first channel's alone).
// A filter the data's rate cannot design is named, and its place's words are compared with
// nothing; every other filter is compared as it is. What each item says the additive restart
// takes is what it takes: of the QZX2201/QZX2202 the second bank alone
// (CDeviceDataRules::nRestartRegisters).
// Data holding words only, no filter line and no heading "!# Filter Parameters", or filter
// lines only, no words, is compared with nothing: only a section programmed twice, a Sample
// Rate line that does not read and filter lines written otherwise are named.
CDataAgreement ReadDataAgreement(const CDeviceDataReading& reading, const CDeviceDataRules& rules);

// What every command that reads the data says of what does not agree (ReadDataAgreement): "The
// device data does not agree with itself:" and one line for each, saying what the additive
// restart, Add and Replace take; empty for data that agrees. Of lines: read once.
std::string DataAgreementNotice(const CDataAgreement& agreement);
std::string DataAgreementNotice(const std::vector<std::string>& lines,
                                const CDeviceDataRules& rules);

// The notices a command gives of the lines, as one text: the lines that program nothing
// (RegisterLikeNotesNotice, of what when given), then DataAgreementNotice, then the loudness
// lines that do not read as written (LoudnessLinesNotice); empty for none.
std::string DeviceDataNotices(const CDeviceDataReading& reading, const CDataAgreement& agreement,
                              const CDeviceDataRules& rules, const std::string& what = {});
std::string DeviceDataNotices(const std::vector<std::string>& lines, const CDeviceDataRules& rules,
                              const std::string& what = {});
// Shows DeviceDataNotices, when there are any.
void TellDeviceDataNotices(const std::vector<std::string>& lines, const CDeviceDataRules& rules,
                           const std::string& what = {});

// The rate the data is for, and how it tells it: the rate its words fit where they all fit one
// that its Sample Rate line does not say ("the device data's words fit a sample rate of 48000
// Hz", ", while its Sample Rate line says 44 kHz" where it says another); else the rates its
// Sample Rate line says ("the device data is for a sample rate of 48 kHz, as its Sample Rate
// line says"); without a Sample Rate line, the rate most of its words fit ("most of the device
// data's words fit ...": a word edited by hand makes no data of every rate); nothing where
// neither tells.
struct CDataRate
{
    CRateClaim rate;
    std::string how;
};
std::optional<CDataRate> DataSampleRate(const CDataAgreement& agreement);
std::optional<CDataRate> DataSampleRate(const std::vector<std::string>& lines,
                                        const CDeviceDataRules& rules);

// Why words made at nSampleRate (Hz), the rate set, and the data do not go together: the data
// is for another rate (DataSampleRate). what + ".  The device data is for a sample rate of 48
// kHz, as its Sample Rate line says, and the sample rate set in Settings is ..." (or "The
// device data's words fit ..."); empty when it is for nSampleRate, or tells no rate.
std::string DataRateMessage(const CDataAgreement& agreement, int nSampleRate,
                            const std::string& what);
