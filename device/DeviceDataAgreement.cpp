#include "device/DeviceDataAgreement.h"

#include "device/CoefficientWords.h"
#include "device/DeviceDataLoudness.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/FilterBlock.h"
#include "device/QZX2410_Manager.h"
#include "filters/FilterDesignCheck.h"
#include "filters/FilterLists.h"
#include "framework/core/Services.h"
#include "graph/CFormat.h"
#include "graph/StringUtility.h"
#include "matrix/mwexcept.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace
{
constexpr std::size_t kWordsOfASection = 5;
// The rates data is commonly made at, tried for the rate its words fit.
const int kCommonRates[] = {8000,  11025, 16000, 22050, 24000,  32000,
                            44100, 48000, 88200, 96000, 176400, 192000};

const char kRestartTakes[] = "the additive restart takes";
const char kReadBack[] = "Add and Replace Filter Parameters Grid Data";
const char kReplaceData[] = "Replace QZX2xxx Data with Data from the Filter Parameters Grid";

// A section's five coefficients, as the chip's words give them.
using CWords = std::vector<double>;

// Where the chip is programmed, as the data holds it: a register, or an entry of a channel.
struct CPlace
{
    std::string key;  // the register's name, or the channel and the entry's head
    std::string what; // "register 13", "entry "Q2""
    int slot;         // the filter in output order whose words it holds; -1 none
    bool bCompared;   // its words are a filter's (not a loudness line's)
    std::size_t line; // the line of its last words
    CWords words;
    // The additive restart reads its words: of the QZX2201/QZX2202, a register of the second
    // bank within the device's count; of the QZX2410/QZX6060, every entry and register.
    bool bRestart = true;
};

// What the additive restart does with the words of a place, after "the additive restart ...":
// taken (as given, "them once"), or, for a place it does not read (the first bank of the
// QZX2201/QZX2202), that it takes those of the second bank instead.
std::string RestartTakes(const CPlace& place, const std::string& taken)
{
    if (place.bRestart)
        return std::string(kRestartTakes) + " " + taken;
    return "the additive restart takes the second bank's words, not those of " + place.what;
}

// A line named, where it stands.
struct CItem
{
    std::size_t line;
    std::string text;
};

// The data's text lines and what they program.
struct CData
{
    const CDeviceDataReading& reading;
    // The QZX2201/QZX2202 registers of each bank the additive restart reads.
    int nRestartRegisters;
    std::vector<CPlace> places;
    std::vector<CItem> repeats;
    std::vector<std::size_t> filterLines;
    // The notes of the sections of an additive restart, as the program writes them in the
    // filter lines' place (RestartSectionNote): the line of each of sections 1, 2, ... in
    // turn, up to the first missing, and the words of its coefficients. The sections go first
    // in the chain.
    std::vector<std::size_t> sectionNotes;
    std::vector<CWords> sectionWords;
    std::set<int> channels; // the QZX2410/QZX6060 channels that hold entries
};

// The key of an entry, its channel and its number: "Q2" and "q2" are one.
std::string EntryKey(int nChannel, int nEntry)
{
    return FormatC("%d Q%X", nChannel, unsigned(nEntry));
}

std::string Line(const CData& data, std::size_t i)
{
    return data.reading.Named(i);
}

void AddPlace(CData& data, CPlace place)
{
    const auto same = std::find_if(data.places.begin(), data.places.end(),
                                   [&](const CPlace& p) { return p.key == place.key; });
    if (same == data.places.end())
    {
        data.places.push_back(std::move(place));
        return;
    }
    data.repeats.push_back({place.line, Line(data, place.line) + " programs " + place.what +
                                            " again, after " + Line(data, same->line) +
                                            ": the chip keeps the last words, and " +
                                            RestartTakes(place, "them once") + "."});
    same->line = place.line;
    same->words = std::move(place.words);
}

// The QZX2201/QZX2202 words of a register line's fields 1 to 5.
CWords EqWords(const std::vector<std::string>& fields)
{
    CWords words;
    for (std::size_t w = 1; w <= kWordsOfASection; ++w)
    {
        double value = 0.0;
        Hex24ToCoefficient(w < fields.size() ? fields[w] : std::string(), &value);
        words.push_back(value);
    }
    return words;
}

// The QZX2410/QZX6060 words of an entry's word lines (their digits), in the chip's order.
CWords FamilyWords(const std::vector<std::string>& digits, bool bQZX6060)
{
    const char* const* order = CQZX2410_Manager::WordOrder(bQZX6060);
    CWords words;
    for (std::size_t w = 0; w < digits.size() && w < kWordsOfASection; ++w)
        words.push_back(CQZX2410_Manager::HexToCoefficient(digits[w], order[w]));
    return words;
}

void GatherEqPlaces(CData& data)
{
    for (std::size_t i = 0; i < data.reading.Size(); ++i)
    {
        const CDataLine& line = data.reading[i];
        if (line.kind != EDataLine::kRegister || !line.bWordsInRange)
            continue;
        const CChipRegister* reg = line.reg;
        const bool bFilter = reg->kind != ERegisterKind::kLoudness;
        std::vector<std::string> fields{reg->name};
        fields.insert(fields.end(), line.words.begin(), line.words.end());
        AddPlace(data,
                 {reg->name, std::string("register ") + reg->name, bFilter ? reg->index : -1,
                  bFilter, i, EqWords(fields),
                  reg->kind == ERegisterKind::kSecondBank && reg->index < data.nRestartRegisters});
    }
}

void GatherFamilyPlaces(CData& data, bool bQZX6060)
{
    const CDeviceDataReading& reading = data.reading;
    for (std::size_t i = 0; i < reading.Size(); ++i)
    {
        const CDataLine& line = reading[i];
        if (line.kind == EDataLine::kEntryHead && line.entry >= 0 &&
            reading.Entries()[std::size_t(line.entry)].bRead)
        {
            const std::string head = SeenText(line.join.before);
            std::vector<std::string> wordLines;
            for (const std::size_t k : reading.Entries()[std::size_t(line.entry)].words)
                wordLines.push_back(reading[k].words[0]);
            data.channels.insert(line.nChannel);
            AddPlace(data, {EntryKey(line.nChannel, line.nEntry),
                            "entry \"" + head + "\" of channel " + std::to_string(line.nChannel),
                            line.nEntry - 1, true, i, FamilyWords(wordLines, bQZX6060)});
            continue;
        }
        if (line.kind != EDataLine::kRegister || !line.bWordsInRange)
            continue;
        // A register line beside the entries holds a section no filter line is written for.
        AddPlace(data, {line.reg->name,
                        std::string("register ") + line.reg->name,
                        -1,
                        line.reg->kind == ERegisterKind::kSection,
                        i,
                        {}});
    }
}

// The words of the k-th section of the lists, as the chip's data writes them and its reader
// reads them back.
CWords WordsOfFilter(int k, const CMatrixPtrArray& listA, const CMatrixPtrArray& listB,
                     const CDeviceDataRules& rules)
{
    if (!rules.bEntries)
    {
        std::string line;
        FormatCoefficientLine(line, k, listA, listB, nullptr);
        return EqWords(SplitRegisterFields("0 " + line));
    }
    std::string block;
    CQZX2410_Manager::FormatWords(block, k, listA, listB, rules.bQZX6060, nullptr);
    std::vector<std::string> digits;
    for (const std::string& line : SplitDeviceDataText(block))
    {
        digits.emplace_back();
        for (const char c : SeenText(line))
            if (c != ' ')
                digits.back() += c;
    }
    return FamilyWords(digits, rules.bQZX6060);
}

CData GatherData(const CDeviceDataReading& reading, const CDeviceDataRules& rules)
{
    CData data{reading, rules.nRestartRegisters, {}, {}, {}, {}, {}, {}};
    if (rules.bEntries)
        GatherFamilyPlaces(data, rules.bQZX6060);
    else
        GatherEqPlaces(data);
    for (std::size_t i = 0; i < reading.Size(); ++i)
        if (reading[i].bNamesFilterKind)
            data.filterLines.push_back(i);
    for (const std::size_t i : reading.SectionNotes())
    {
        CMatrixPtrArray listA, listB;
        listA.Add(reading[i].section->a);
        listB.Add(reading[i].section->b);
        data.sectionNotes.push_back(i);
        data.sectionWords.push_back(WordsOfFilter(0, listA, listB, rules));
    }
    return data;
}

// The place holds the words of a section of an additive restart.
bool IsSectionSlot(const CData& data, int slot)
{
    return slot >= 0 && std::size_t(slot) < data.sectionNotes.size();
}

// The data's filter lines, read once: the filters, in output order, and the lines they were
// read from.
struct CFilterLines
{
    CFilterLists lists;
    std::vector<CDigFilterBase*> ordered;
    std::vector<std::size_t> orderedLines;
    std::vector<std::size_t> inactive; // filter lines of filters that are not active
};

void ReadFilterLines(const CData& data, int nRateHz, CFilterLines& filters)
{
    std::vector<std::pair<CDigFilterBase*, std::size_t>> lineOf;
    for (const std::size_t i : data.filterLines)
    {
        std::string why;
        CDigFilterBase* pFilter = TakeFilterLine(data.reading[i], filters.lists, nRateHz, why);
        if (!pFilter)
            continue;
        else if (pFilter->m_ActiveMode.IsOn())
            lineOf.emplace_back(pFilter, i);
        else
            filters.inactive.push_back(i);
    }
    filters.ordered = ActiveFiltersInOutputOrder(filters.lists);
    for (CDigFilterBase* pFilter : filters.ordered)
        filters.orderedLines.push_back(std::find_if(lineOf.begin(), lineOf.end(),
                                                    [pFilter](const auto& read)
                                                    { return read.first == pFilter; })
                                           ->second);
}

// The words the filters give at a rate, in output order, as the program writes them and
// reads them back; nothing where a section is no number.
std::vector<CWords> Expect(CFilterLines& filters, int nRateHz, const CDeviceDataRules& rules)
{
    std::vector<CWords> slots;
    try
    {
        for (CDigFilterBase* pFilter : filters.ordered)
        {
            pFilter->SetSampleRate(nRateHz);
            pFilter->Calculate(); // false: the coefficients in hand, as the generator takes them
            CMatrixPtrArray listA, listB;
            listA.Add(*pFilter->GetA());
            listB.Add(*pFilter->GetB());
            slots.push_back(WordsOfFilter(0, listA, listB, rules));
        }
    }
    catch (const mwException&)
    {
        slots.assign(filters.ordered.size(), CWords());
    }
    return slots;
}

// The filters (their places in output order) that the rate cannot design, and why
// (FilterDesignFault).
std::vector<std::pair<std::size_t, std::string>> DesignFaults(CFilterLines& filters, int nRateHz)
{
    std::vector<std::pair<std::size_t, std::string>> faults;
    for (std::size_t j = 0; j < filters.ordered.size(); ++j)
    {
        filters.ordered[j]->SetSampleRate(nRateHz);
        filters.ordered[j]->Calculate();
        if (std::string fault = FilterDesignFault(*filters.ordered[j]); !fault.empty())
            faults.emplace_back(j, std::move(fault));
    }
    return faults;
}

// The keys of the places that hold the words of the filter in output order slot.
std::vector<std::pair<std::string, std::string>> PlacesOfSlot(const CData& data, int slot,
                                                              const CDeviceDataRules& rules)
{
    std::vector<std::pair<std::string, std::string>> keys;
    if (!rules.bEntries)
    {
        for (const ERegisterKind bank : {ERegisterKind::kFirstBank, ERegisterKind::kSecondBank})
            if (const char* name = RegisterNameOf(EqRegisters(), bank, slot))
                keys.emplace_back(name, std::string("register ") + name);
        return keys;
    }
    if (slot >= CQZX2410_Manager::kMaxSections)
        return keys;
    const std::string head = FormatC("Q%X", unsigned(slot + 1));
    const std::set<int> channels = data.channels.empty() ? std::set<int>{1} : data.channels;
    for (const int nChannel : channels)
        keys.emplace_back(EntryKey(nChannel, slot + 1),
                          "entry \"" + head + "\" of channel " + std::to_string(nChannel));
    return keys;
}

const CPlace* FindPlace(const CData& data, const std::string& key)
{
    const auto at = std::find_if(data.places.begin(), data.places.end(),
                                 [&](const CPlace& p) { return p.key == key; });
    return at == data.places.end() ? nullptr : &*at;
}

// The output order slot of the filter whose words are these, the place's own first; none
// for words no filter gives.
std::optional<std::size_t> SlotOfWords(const CPlace& place, const std::vector<CWords>& slots)
{
    if (place.slot >= 0 && std::size_t(place.slot) < slots.size() &&
        place.words == slots[std::size_t(place.slot)])
        return std::size_t(place.slot);
    const auto at = std::find(slots.begin(), slots.end(), place.words);
    if (at == slots.end())
        return std::nullopt;
    return std::size_t(at - slots.begin());
}

// How many places hold the words of a filter (theirs or another's, as after a filter line is
// lost), and whether every place holds those of its own and every filter's places are there.
struct CScore
{
    int nSame = 0;
    bool bAll = true;
};
CScore Score(const CData& data, const std::vector<CWords>& slots, const CDeviceDataRules& rules)
{
    CScore score;
    for (const CPlace& place : data.places)
    {
        if (!place.bCompared || IsSectionSlot(data, place.slot))
            continue;
        const std::optional<std::size_t> slot = SlotOfWords(place, slots);
        score.nSame += slot ? 1 : 0;
        score.bAll = score.bAll && slot && *slot == std::size_t(place.slot);
    }
    for (std::size_t j = 0; j < slots.size(); ++j)
    {
        const auto keys = PlacesOfSlot(data, int(j), rules);
        score.bAll = score.bAll && !keys.empty() &&
                     std::all_of(keys.begin(), keys.end(),
                                 [&](const auto& key) { return FindPlace(data, key.first); });
    }
    return score;
}

// The rates to try, in order: those the Sample Rate line stands for (the one set first), then
// the one set and the common ones.
std::vector<int> CandidateRates(const CRateLine& rateLine, int nSet)
{
    std::vector<int> rates;
    const auto add = [&rates](int nRate)
    {
        if (nRate > 0 && std::find(rates.begin(), rates.end(), nRate) == rates.end())
            rates.push_back(nRate);
    };
    if (rateLine.claim)
    {
        if (rateLine.claim->Holds(nSet))
            add(nSet);
        for (const int nRate : kCommonRates)
            if (rateLine.claim->Holds(nRate))
                add(nRate);
        add(rateLine.claim->nFromHz);
    }
    add(nSet);
    for (const int nRate : kCommonRates)
        add(nRate);
    return rates;
}

// The lines that hold the words of the places of keys behind a mark that sets them apart ("!13
// 0FEA48 ...", a register line commented out), as the text that follows " (": empty for none.
std::string SetApartLines(const CData& data,
                          const std::vector<std::pair<std::string, std::string>>& keys)
{
    std::vector<std::string> named;
    for (std::size_t i = 0; i < data.reading.Size(); ++i)
    {
        const CChipRegister* reg = data.reading[i].setApart;
        if (reg && std::any_of(keys.begin(), keys.end(),
                               [reg](const auto& key) { return key.first == reg->name; }))
            named.push_back(Line(data, i));
    }
    return named.empty() ? std::string()
                         : " (" + JoinAsList(named) +
                               " holds them behind a mark that sets it "
                               "apart: it programs nothing)";
}

// What the comparison at a rate names, each at its line.
void CompareItems(const CData& data, const std::vector<CWords>& slots,
                  const std::vector<std::size_t>& slotLines, int nRateHz,
                  const CDeviceDataRules& rules, std::vector<CItem>& items)
{
    for (const CPlace& place : data.places)
    {
        if (!place.bCompared)
            continue;
        // Words of no filter: past the filters, or where the filter of its place stands
        // elsewhere (its line lost, the others moved up): in a place of another filter. The
        // other bank's register of its own place holding them tells nothing of that.
        const bool bPast = place.slot < 0 || std::size_t(place.slot) >= slots.size();
        const bool bSection = IsSectionSlot(data, place.slot);
        // The words of its place's filter are none the program writes (a filter the rate
        // cannot design): nothing to compare them with.
        if (!bPast && slots[std::size_t(place.slot)].empty())
            continue;
        if (!SlotOfWords(place, slots) && !bSection &&
            (bPast || std::any_of(data.places.begin(), data.places.end(),
                                  [&](const CPlace& other) {
                                      return other.slot != place.slot &&
                                             other.words == slots[std::size_t(place.slot)];
                                  })))
        {
            items.push_back(
                {place.line, Line(data, place.line) + " holds words of " + place.what +
                                 " that no filter line gives: " + RestartTakes(place, "them") +
                                 "; " + kReadBack + " take no filter of them, and " + kReplaceData +
                                 (place.slot < 0 ? " keeps the line."
                                                 : " writes the grids' "
                                                   "filters in their place.")});
            continue;
        }
        const std::optional<std::size_t> slot = SlotOfWords(place, slots);
        if (slot == std::size_t(place.slot))
            continue;
        if (slot)
        {
            const std::string own = bPast ? std::string()
                                          : ", where the program writes those of " +
                                                Line(data, slotLines[std::size_t(place.slot)]);
            items.push_back({place.line, Line(data, place.line) + " holds in " + place.what +
                                             " the words that " + Line(data, slotLines[*slot]) +
                                             " gives at " + std::to_string(nRateHz) + " Hz" + own +
                                             ": " + RestartTakes(place, "them as they stand") +
                                             "; " + kReadBack + " take the filter lines, and " +
                                             kReplaceData +
                                             " writes each filter's words in its "
                                             "place."});
            continue;
        }
        const std::size_t filter = slotLines[std::size_t(place.slot)];
        if (bSection)
        {
            items.push_back(
                {place.line, Line(data, place.line) + " holds other words of " + place.what +
                                 " than the coefficients of " + Line(data, filter) + ": " +
                                 RestartTakes(place, "the words as they stand, tuned "
                                                     "by hand") +
                                 ", and " + kReplaceData + " writes the section's words."});
            continue;
        }
        items.push_back({place.line, Line(data, place.line) + " holds other words of " +
                                         place.what + " than " + Line(data, filter) + " gives at " +
                                         std::to_string(nRateHz) + " Hz: " +
                                         RestartTakes(place, "the words as they stand, tuned by "
                                                             "hand") +
                                         "; " + kReadBack + " take the filter line, and " +
                                         kReplaceData + " writes the filter's words."});
    }
    for (std::size_t j = 0; j < slots.size(); ++j)
    {
        std::vector<std::string> missing, read;
        const auto keys = PlacesOfSlot(data, int(j), rules);
        for (const auto& [key, what] : keys)
            if (const CPlace* place = FindPlace(data, key); !place)
                missing.push_back(what);
            else if (place->bRestart)
                read.push_back(what);
        if (missing.empty() && !keys.empty())
            continue;
        // Its words where the place of another filter holds them (a filter line lost or
        // written twice moves the filters after it): the restart takes them there.
        for (const CPlace& place : data.places)
            if (place.bCompared && place.bRestart && !slots[j].empty() &&
                place.words == slots[j] &&
                std::none_of(keys.begin(), keys.end(),
                             [&place](const auto& key) { return key.first == place.key; }))
                read.push_back(place.what);
        const std::size_t filter = slotLines[j];
        const bool bSection = IsSectionSlot(data, int(j));
        items.push_back(
            {filter, Line(data, filter) + (bSection ? " names a section" : " gives a filter") +
                         " whose words " +
                         (keys.empty() ? std::string("no register or entry of the chip holds")
                                       : "stand on no line of " + JoinAsList(missing)) +
                         SetApartLines(data, keys) + ": " + kRestartTakes +
                         (read.empty() ? " no words of it" : " its words of " + JoinAsList(read)) +
                         (bSection ? "." : std::string("; ") + kReadBack + " take it.")});
    }
}

// What the Sample Rate line says (its text between the colon and the line end).
std::string SaidRate(const CRateClaim& claim)
{
    return claim.nToHz - claim.nFromHz == 1 ? std::to_string(claim.nFromHz) + " Hz"
                                            : std::to_string(claim.nKHz) + " kHz";
}

void RateItems(const CData& data, const CDataAgreement& a, int nSet, std::vector<CItem>& items)
{
    const CRateLine& rate = a.rateLine;
    // A Sample Rate line after the one read that says another rate.
    for (std::size_t i = 0; rate.claim && i < data.reading.Size(); ++i)
        if (const CDataLine& line = data.reading[i];
            i != rate.nLine && line.kind == EDataLine::kRate && line.rate &&
            (line.rate->nFromHz != rate.claim->nFromHz || line.rate->nToHz != rate.claim->nToHz))
            items.push_back({i, Line(data, i) + " says another sample rate, " +
                                    SaidRate(*line.rate) + ", than " + Line(data, rate.nLine) +
                                    ", the Sample Rate line every command reads."});
    const std::string fit =
        a.bWordsFit ? "the words fit a sample rate of " + std::to_string(a.nWordsRateHz) + " Hz"
                    : std::string();
    if (rate.bFound && !rate.bRead)
        items.push_back({rate.nLine, Line(data, rate.nLine) +
                                         " names the sample rate but does not read as it, as in "
                                         "\"! Sample Rate         : 48 K Hz\"" +
                                         (fit.empty() ? "." : ": " + fit + ".")});
    else if (rate.claim && a.bWordsFit && !rate.claim->Holds(a.nWordsRateHz))
        items.push_back({rate.nLine, Line(data, rate.nLine) + " says " + SaidRate(*rate.claim) +
                                         ", and " + fit + ": the data is taken as data of " +
                                         std::to_string(a.nWordsRateHz) + " Hz."});
    else if (!rate.claim && a.nWordsRateHz > 0 && nSet > 0 && a.nWordsRateHz != nSet)
        items.push_back({0, "The data says no sample rate, and " +
                                (a.bWordsFit ? fit
                                             : "most of its words fit a sample rate of " +
                                                   std::to_string(a.nWordsRateHz) + " Hz") +
                                "."});
}

void FilterLineItems(const CData& data, bool bWords, std::vector<CItem>& items)
{
    const CDeviceDataReading& reading = data.reading;
    bool bHeading = false;
    bool bFilters = !data.filterLines.empty();
    for (std::size_t i = 0; i < reading.Size(); ++i)
    {
        const CDataLine& line = reading[i];
        bHeading = bHeading || line.bHeading;
        if (!line.joinedSetting.empty())
            items.push_back({i, Line(data, i) + " holds the setting \"" + line.joinedSetting +
                                    "\" joined to the words of register " + line.reg->name +
                                    ", as a lost line end leaves it: the line programs no "
                                    "setting, and " +
                                    kReplaceData + " writes the setting on a line of its own."});
        if (line.kind == EDataLine::kSectionNote && !line.section)
            items.push_back({i, Line(data, i) +
                                    " names a section of the additive restart, but its "
                                    "coefficients do not read as the program writes them: its "
                                    "section's words are given by no line."});
        if (line.bFilterSetApart)
        {
            bFilters = true;
            items.push_back({i, Line(data, i) +
                                    " holds a filter line behind a mark that sets it apart as a "
                                    "comment: it gives no filter, and " +
                                    std::string(kReadBack) + " take none of it."});
        }
        if (line.bFilterOtherwise)
        {
            bFilters = true;
            items.push_back({i, Line(data, i) +
                                    " holds a filter's fields, but a filter line "
                                    "begins with \"!# \" and the filter's label: " +
                                    std::string(kReadBack) + " take no filter of it."});
        }
    }
    // The heading matters where filter lines and words stand beside each other.
    if (!bFilters || !bWords)
        return;
    for (std::size_t i = 0; i < reading.Size(); ++i)
        if (reading[i].bHeadingOtherwise)
        {
            items.push_back({i, Line(data, i) +
                                    " is the heading \"!# Filter Parameters\" written otherwise: " +
                                    kReadBack + " read the filter lines wherever they stand, and " +
                                    kReplaceData + " writes the heading in its place."});
            bHeading = true;
        }
    if (!bHeading)
        items.push_back({0, std::string("The data holds no heading \"!# Filter Parameters\": ") +
                                kReadBack + " read the filter lines wherever they stand, and " +
                                kReplaceData + " writes one before the new block."});
}
// Of QZX2410/QZX6060 data of more channels than one, the line that begins each other channel's
// entries than the first's: the chip programs each channel with its own, the design is the
// first channel's.
void ChannelItems(const CData& data, std::vector<CItem>& items)
{
    const CDeviceDataReading& reading = data.reading;
    const std::vector<int>& channels = reading.EntryChannels();
    for (std::size_t c = 1; c < channels.size(); ++c)
    {
        std::size_t begins = reading.Size();
        for (std::size_t i = 0; i < reading.Size(); ++i)
        {
            if (reading[i].kind == EDataLine::kChannel && reading[i].nChannel == channels[c])
                begins = i;
            if (reading[i].kind == EDataLine::kEntryHead && reading[i].nChannel == channels[c])
                break;
        }
        if (begins == reading.Size())
            continue;
        const std::string first = std::to_string(channels[0]);
        items.push_back({begins, Line(data, begins) + " begins the entries of channel " +
                                     std::to_string(channels[c]) +
                                     ", another channel of the chip than " + "channel " + first +
                                     " of the first entries: " + kRestartTakes +
                                     " the entries of channel " + first + " alone, " + kReadBack +
                                     " take each filter line once, and " + kReplaceData +
                                     " writes the grids' filters for each channel."});
    }
}

CDataAgreement ReadAgreementOf(const CDeviceDataReading& reading, const CDeviceDataRules& rules)
{
    std::vector<CItem> items;
    const CData data = GatherData(reading, rules);
    CDataAgreement agreement;
    agreement.rateLine = reading.RateLine();
    items.insert(items.end(), data.repeats.begin(), data.repeats.end());
    const bool bWords = std::any_of(data.places.begin(), data.places.end(),
                                    [](const CPlace& place) { return place.bCompared; });
    FilterLineItems(data, bWords, items);
    // Words alone, or filter lines alone, are compared with nothing; words beside the heading
    // the program writes before its filter lines are words its filter lines give.
    const bool bHeading =
        std::any_of(reading.Lines().begin(), reading.Lines().end(),
                    [](const CDataLine& line) { return line.bHeading || line.bHeadingOtherwise; });
    if ((!data.filterLines.empty() || bHeading) && bWords)
    {
        // The rate the words fit best, the earliest of the most words; where none gives a
        // word of them, the first: the rate the data says, or the one set.
        const std::vector<int> rates = CandidateRates(agreement.rateLine, rules.nSampleRate);
        CFilterLines filters;
        ReadFilterLines(data, rates.front(), filters);
        int nCompared = rates.front();
        std::vector<CWords> compared;
        int nBest = -1;
        for (const int nRate : rates)
        {
            // The sections first, then the filters.
            std::vector<CWords> slots = data.sectionWords;
            const std::vector<CWords> words = Expect(filters, nRate, rules);
            slots.insert(slots.end(), words.begin(), words.end());
            const CScore score = Score(data, slots, rules);
            if (score.nSame > nBest)
            {
                nBest = score.nSame;
                nCompared = nRate;
                agreement.nWordsRateHz = score.nSame > 0 ? nRate : 0;
                agreement.bWordsFit = score.nSame > 0 && score.bAll;
                compared = std::move(slots);
            }
            if (score.bAll && score.nSame > 0)
                break;
        }
        // A filter that rate cannot design gives no words to compare (the program writes no
        // data of it): its place holds whatever a person wrote there, and every other filter
        // is compared as it is.
        const std::size_t nSections = data.sectionNotes.size();
        for (const auto& [j, fault] : DesignFaults(filters, nCompared))
        {
            const std::size_t line = filters.orderedLines[j];
            items.push_back({line, Line(data, line) +
                                       " gives a filter that cannot be designed at " +
                                       std::to_string(nCompared) +
                                       " Hz, the rate of the data: " + fault + "."});
            compared[nSections + j].clear();
        }
        const std::size_t nBefore = items.size();
        std::vector<std::size_t> slotLines = data.sectionNotes;
        slotLines.insert(slotLines.end(), filters.orderedLines.begin(), filters.orderedLines.end());
        CompareItems(data, compared, slotLines, nCompared, rules, items);
        if (items.size() > nBefore)
            for (const std::size_t i : filters.inactive)
                items.push_back({i, Line(data, i) +
                                        " gives a filter that is not active: no "
                                        "words stand for it, and " +
                                        kReadBack + " take it inactive."});
    }
    ChannelItems(data, items);
    RateItems(data, agreement, rules.nSampleRate, items);
    std::stable_sort(items.begin(), items.end(),
                     [](const CItem& a, const CItem& b) { return a.line < b.line; });
    for (CItem& item : items)
        agreement.disagreements.push_back(std::move(item.text));
    return agreement;
}
} // namespace

CDataAgreement ReadDataAgreement(const CDeviceDataReading& reading, const CDeviceDataRules& rules)
{
    return ReadAgreementOf(reading, rules);
}

std::string DataAgreementNotice(const CDataAgreement& agreement)
{
    if (agreement.disagreements.empty())
        return {};
    std::string notice = "The device data does not agree with itself:";
    for (const std::string& item : agreement.disagreements)
        notice += "\n" + item;
    return notice;
}

std::string DataAgreementNotice(const std::vector<std::string>& lines,
                                const CDeviceDataRules& rules)
{
    return DataAgreementNotice(ReadDataAgreement(CDeviceDataReading(lines, rules.bEntries), rules));
}

std::string DeviceDataNotices(const CDeviceDataReading& reading, const CDataAgreement& agreement,
                              const CDeviceDataRules& rules, const std::string& what)
{
    std::string notices = RegisterLikeNotesNotice(reading, rules, what);
    for (const std::string& said : {SkippedTextNotice(reading), DataAgreementNotice(agreement),
                                    LoudnessLinesNotice(reading, rules)})
        if (!said.empty())
            notices += (notices.empty() ? "" : "\n\n") + said;
    return notices;
}

std::string DeviceDataNotices(const std::vector<std::string>& lines, const CDeviceDataRules& rules,
                              const std::string& what)
{
    const CDeviceDataReading reading(lines, rules.bEntries);
    return DeviceDataNotices(reading, ReadDataAgreement(reading, rules), rules, what);
}

void TellDeviceDataNotices(const std::vector<std::string>& lines, const CDeviceDataRules& rules,
                           const std::string& what)
{
    if (const std::string notices = DeviceDataNotices(lines, rules, what); !notices.empty())
        Services::MessageBox().Show(notices);
}

std::optional<CDataRate> DataSampleRate(const CDataAgreement& a)
{
    const std::optional<CRateClaim>& claim = a.rateLine.claim;
    // Without a Sample Rate line, the rate most of its words fit: a word edited by hand does
    // not make data of any rate.
    if ((a.bWordsFit && claim && !claim->Holds(a.nWordsRateHz)) || (!claim && a.nWordsRateHz > 0))
    {
        CRateClaim fit{a.nWordsRateHz, a.nWordsRateHz + 1, a.nWordsRateHz / 1000};
        std::string how = FormatC("%s a sample rate of %d Hz",
                                  a.bWordsFit ? "the device data's words fit"
                                              : "most of the device data's words fit",
                                  a.nWordsRateHz);
        if (claim)
            how += ", while its Sample Rate line says " + SaidRate(*claim);
        return CDataRate{fit, how};
    }
    if (!claim)
        return std::nullopt;
    return CDataRate{*claim, FormatC("the device data is for a sample rate of %ld kHz, as its "
                                     "Sample Rate line says",
                                     claim->nKHz)};
}

std::optional<CDataRate> DataSampleRate(const std::vector<std::string>& lines,
                                        const CDeviceDataRules& rules)
{
    return DataSampleRate(ReadDataAgreement(CDeviceDataReading(lines, rules.bEntries), rules));
}

std::string DataRateMessage(const CDataAgreement& agreement, int nSampleRate,
                            const std::string& what)
{
    const std::optional<CDataRate> rate = DataSampleRate(agreement);
    if (!rate || rate->rate.Holds(nSampleRate))
        return {};
    std::string how = rate->how;
    how[0] = char(std::toupper(static_cast<unsigned char>(how[0])));
    return FormatC("%s.  %s, and the sample rate set in Settings is %d Hz: coefficients made "
                   "for one rate give other filters at the other.\n\nSet the data's sample "
                   "rate in Settings, or generate device data at %d Hz from the filter grids.",
                   what.c_str(), how.c_str(), nSampleRate, nSampleRate);
}
