// What the program writes, read back by the tests as a chip or a compiler reads it: the
// sections of the coefficient file's rows, the QZX2201/QZX2202 data's register words, the
// QZX2410/QZX6060 data's entries and the DSP header's definitions; the commands that write
// them, and a taker of every modal dialog a command brings.
#pragma once

#include "device/DeviceDataText.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "tests/support/SectionResponse.h"
#include "tests/support/TextLines.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace design_files
{
enum ECommand : int
{
    kSaveAsCoefficients = 32777,
    kSaveAsModified = 32814,
    kOpenForRestart = 32815,
    kRestartFromFile = 32816,
    kOpenParameters = 32827,
    kDrawFilters = 32836,
    kCalculate = 32854,
    kCopyGenerated = 32857,
    kLogSample = 32858,
    kSmooth = 32859,
    kOpenDeviceData = 32863,
    kSaveAsDeviceData = 32865,
    kGenerateDeviceData = 32869,
    kRestartFromDeviceData = 32883,
    kGenerateHeader = 32910,
};

// The grids before the calculation: a fixed peaking filter the calculation keeps, one it may
// tune, and an inactive low pass that no writer writes.
inline constexpr char kDesignGrids[] = "EQ-1, -2.000000, 300.000000, 900.000000, No, Yes, 1\n"
                                       "EQ-2, 2.000000, 2000.000000, 6000.000000, Yes, Yes, 2\n"
                                       "LPB-1, 3000.000000, No, 3\n";

// Every modal dialog that comes while it lives is taken as a user takes it: OK in the device
// data editor, the label dialog and the point count, No in the question about unsaved files.
class CTakeEveryDialog
{
public:
    CTakeEveryDialog()
    {
        m_Timer.setInterval(5);
        QObject::connect(
            &m_Timer, &QTimer::timeout,
            []
            {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible())
                    return;
                if (auto* question = dynamic_cast<CSaveFilesDlg*>(dialog))
                    return question->OnNo();
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                if (QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr)
                    ok->click();
                else
                    dialog->accept();
            });
        m_Timer.start();
    }

private:
    QTimer m_Timer;
};

inline std::vector<double> NumbersOf(const std::string& line)
{
    std::vector<double> numbers;
    std::string field;
    std::istringstream in(line);
    while (in >> field)
    {
        while (!field.empty() && (field.back() == ',' || field.back() == '\r'))
            field.pop_back();
        try
        {
            std::size_t used = 0;
            const double value = std::stod(field, &used);
            if (used == field.size())
                numbers.push_back(value);
        }
        catch (const std::exception&)
        {
        }
    }
    return numbers;
}

// A two's complement word of the hexadecimal digits (bits wide), over 2^fraction.
inline double WordValue(std::string digits, int bits, int fraction)
{
    std::erase(digits, ' ');
    std::int64_t word = std::stoll(digits, nullptr, 16) & ((std::int64_t(1) << bits) - 1);
    if (word >= (std::int64_t(1) << (bits - 1)))
        word -= std::int64_t(1) << bits;
    return double(word) / double(std::int64_t(1) << fraction);
}

// The coefficient file: the rows under the b heading, then those under the a heading.
inline std::vector<CTestSection> CoefficientFileSections(const std::string& text)
{
    std::vector<std::vector<double>> b, a;
    std::vector<std::vector<double>>* rows = nullptr;
    for (const std::string& line : LinesOf(text))
    {
        if (line.find("b0") != std::string::npos && line.find("Z") == std::string::npos)
            rows = &b;
        else if (line.find("a0") != std::string::npos && line.find("Z") == std::string::npos)
            rows = &a;
        else if (rows && NumbersOf(line).size() == 3)
            rows->push_back(NumbersOf(line));
    }
    std::vector<CTestSection> sections;
    for (std::size_t i = 0; i < b.size() && i < a.size(); ++i)
        sections.push_back({{b[i][0], b[i][1], b[i][2]}, {a[i][0], a[i][1], a[i][2]}});
    return sections;
}

// QZX2202 data: the register lines of the second bank ("13" to "19"), five 24-bit words of
// 20 fraction bits each, B0 B1 B2 A1 A2.
inline std::vector<CTestSection> EqDataSections(const std::vector<std::string>& data)
{
    std::vector<CTestSection> sections;
    for (const std::string& line : LinesOf(JoinDeviceDataLines(data)))
    {
        std::istringstream in(line);
        std::string reg;
        std::vector<std::string> words;
        in >> reg;
        for (std::string w; in >> w;)
            words.push_back(w);
        if (reg.size() != 2 || reg < "13" || reg > "19" || words.size() != 5)
            continue;
        std::array<double, 5> w{};
        for (std::size_t i = 0; i < 5; ++i)
            w[i] = WordValue(words[i], 24, 20);
        sections.push_back({{w[0], w[1], w[2]}, {1.0, w[3], w[4]}});
    }
    return sections;
}

// QZX2410 and QZX6060 data: each entry "Q<n>" and its five words of 28 bits sign-filled, 23
// fraction bits, the feedback words negated: A1 A2 B0 B1 B2 on the QZX2410, B0 B1 B2 A1 A2 on the
// QZX6060 (bQZX6060).
inline std::vector<CTestSection> FamilyDataSections(const std::vector<std::string>& data,
                                                    bool bQZX6060 = false)
{
    const std::vector<std::string> lines = LinesOf(JoinDeviceDataLines(data));
    std::vector<CTestSection> sections;
    for (std::size_t i = 0; i + 5 < lines.size(); ++i)
    {
        if (lines[i].size() < 2 || lines[i][0] != 'Q' ||
            lines[i].find_first_not_of("0123456789ABCDEF", 1) != std::string::npos)
            continue;
        std::array<double, 5> w{};
        for (std::size_t k = 0; k < 5; ++k)
            w[k] = WordValue(lines[i + 1 + k], 32, 23);
        sections.push_back(bQZX6060 ? CTestSection{{w[0], w[1], w[2]}, {1.0, -w[3], -w[4]}}
                                    : CTestSection{{w[2], w[3], w[4]}, {1.0, -w[0], -w[1]}});
    }
    return sections;
}
inline std::vector<CTestSection> QZX6060DataSections(const std::vector<std::string>& data)
{
    return FamilyDataSections(data, true);
}

// The DSP header: each "COEFFS<k> {B2, B1, B0, -A2, -A1}" definition, words of 28 fraction
// bits (the first section's numerator words are multiplied by the gain, which scales the
// whole response and no section's shape).
inline std::vector<CTestSection> HeaderSections(const std::vector<std::string>& header)
{
    std::vector<CTestSection> sections;
    for (const std::string& line : LinesOf(JoinDeviceDataLines(header)))
    {
        const std::size_t open = line.find('{'), close = line.find('}');
        // Not the list of the sections' names ("EQ={...COEFFS0,...}").
        if (line.find("COEFFS") == std::string::npos || open == std::string::npos ||
            close == std::string::npos || line.find('=') != std::string::npos)
            continue;
        std::vector<double> w;
        std::istringstream in(line.substr(open + 1, close - open - 1));
        for (std::string field; std::getline(in, field, ',');)
            w.push_back(double(std::stoll(field)) / 268435456.0);
        if (w.size() == 5)
            sections.push_back({{w[2], w[1], w[0]}, {1.0, -w[4], -w[3]}});
    }
    return sections;
}
} // namespace design_files
