// The test support that answers the program's modal dialogs: a dialog that no answer of the
// test takes fails the running case within CUnansweredQuestions::kSeconds and is declined,
// so that the case goes on and the cases after it run; a dialog an answer took is left to
// that answer however long it works on it.
#include "tests/framework/QtTestApp.h"
#include "tests/shell/ModalDialogs.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{
// A modal dialog the program shows, and what declining it gives.
struct CUnanswered
{
    const char* name;
    std::function<int()> show; // shows the dialog and returns its result
    int nDeclined;
    const char* named; // in the failure
};

// A case's name, where a failure shows its parameter.
void PrintTo(const CUnanswered& c, std::ostream* os)
{
    *os << c.name;
}

int SheetResult()
{
    QDialog sheet;
    sheet.setWindowTitle("Enter Log Sample Number of Points");
    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(new QLineEdit("300", &sheet));
    return sheet.exec();
}

const CUnanswered kUnanswered[] = {
    {"AQuestion",
     []
     {
         return int(QMessageBox::question(
             nullptr, "Verify Creation of New Desired Response Curves",
             "Do you want to create new desired response curves and delete the old ones?",
             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes));
     },
     QMessageBox::No,
     "\"Do you want to create new desired response curves and delete the old ones?\""},
    {"AMessage",
     [] { return int(QMessageBox::warning(nullptr, "File Read Error", "Line 3 is no point.")); },
     QMessageBox::Ok, "\"Line 3 is no point.\""},
    {"ASheet", SheetResult, QDialog::Rejected, "\"Enter Log Sample Number of Points\""},
};

class UnansweredQuestionTest : public ::testing::TestWithParam<CUnanswered>
{
protected:
    void SetUp() override { TestApp(); }
};
} // namespace

TEST_P(UnansweredQuestionTest, FailsTheCaseNamingItAndIsDeclined)
{
    const CUnanswered& c = GetParam();
    const CUnansweredQuestions questions;
    ::testing::TestPartResultArray failures;
    QElapsedTimer clock;
    clock.start();
    int nResult = -1;
    // The test's own watch over the guard it tests: a dialog the guard leaves open is closed
    // a while after the guard's time, so that the case fails instead of holding the whole
    // program in the dialog until its time limit.
    bool bLeftOpen = false;
    QObject watch;
    QTimer::singleShot((CUnansweredQuestions::kSeconds + 5) * 1000, &watch,
                       [&bLeftOpen]
                       {
                           bLeftOpen = QApplication::activeModalWidget() != nullptr;
                           CloseEveryModalAndMenu();
                       });
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        nResult = c.show();
    }
    ASSERT_FALSE(bLeftOpen) << "the guard left the dialog open; the test closed it";
    EXPECT_EQ(nResult, c.nDeclined);
    ASSERT_EQ(failures.size(), 1);
    const ::testing::TestPartResult& failure = failures.GetTestPartResult(0);
    EXPECT_TRUE(failure.nonfatally_failed());
    EXPECT_NE(std::string(failure.message()).find(c.named), std::string::npos) << failure.message();
    EXPECT_NE(std::string(failure.message()).find("had no answer"), std::string::npos)
        << failure.message();
    EXPECT_GE(clock.elapsed(), CUnansweredQuestions::kSeconds * 1000);
    EXPECT_LT(clock.elapsed(), (CUnansweredQuestions::kSeconds + 3) * 1000);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, UnansweredQuestionTest, ::testing::ValuesIn(kUnanswered),
                         [](const auto& info) { return std::string(info.param.name); });

// An answer that works on its dialog longer than the bound (typing, checking, pictures) is
// not cut short: the dialog is its own until it answers.
TEST(UnansweredQuestions, ADialogAnAnswerTookIsLeftToIt)
{
    TestApp();
    const CUnansweredQuestions questions;
    OnNextModal<QMessageBox>(
        [](QMessageBox& box)
        {
            QElapsedTimer working;
            working.start();
            while (working.elapsed() < (CUnansweredQuestions::kSeconds + 1) * 1000)
            {
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
            ASSERT_TRUE(box.isVisible()) << "the dialog was closed under its answer";
            user_input::Click(*box.button(QMessageBox::Yes));
        });
    EXPECT_EQ(QMessageBox::question(nullptr, "Verify", "Go on?", QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No),
              QMessageBox::Yes);
}
