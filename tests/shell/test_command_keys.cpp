// Keys with Alt or Meta held are commands in the program's windows, not typing, offscreen
// through the application: the device data editor ("Edit QZX2xxx Data") typed Alt+F and
// Alt+E as "f" and "e", and a Save As then wrote a line "f" into the device data. The same
// holds for the filter editor's grid and its in-cell editor and for a dialog's text box.
// Pictures of the editor after the keys go to this build folder (command_keys_*.png).
#include "tests/shell/AppWindowFixture.h"
#include "tests/shell/GridTyping.h"
#include "tests/shell/ModalDialogs.h"

#include "device/DeviceDataCommands.h"
#include "document/MorvaneDoc.h"
#include "shell/filtereditor/FilterEditGrid.h"
#include "shell/filtereditor/FilterPage.h"
#include "shell/filtereditor/UserCreatedFilters.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <string>
#include <vector>

namespace
{
struct CKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// What a user presses for File > Exit and Edit, and other letters with Alt or Meta held.
const CKey kCommandKeys[] = {{Qt::Key_F, Qt::AltModifier},
                             {Qt::Key_E, Qt::AltModifier},
                             {Qt::Key_X, Qt::AltModifier},
                             {Qt::Key_E, Qt::MetaModifier},
                             {Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier},
                             {Qt::Key_F, Qt::ControlModifier | Qt::AltModifier}};

void PressCommandKeys(QWidget* target)
{
    for (const CKey& key : kCommandKeys)
        QTest::keyClick(target, key.key, key.modifiers);
}

class CommandKeysTest : public AppDocumentTest
{
protected:
    // The filter editor's peaking EQ grid, open.
    CFilterEditGrid& EqGrid()
    {
        EXPECT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_EDIT_FILTER_PARAMETERS));
        return app->GetFilterEditor()->Page(0).Grid();
    }
    void ClickCell(CEditGridWidget& grid, int r, int c)
    {
        const QRect cell = grid.visualRect(grid.model()->index(r, c));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(CommandKeysTest, TheDeviceDataEditorTakesNoKeyWithAltOrMetaHeldAndSavesNone)
{
    CFilterEditGrid& eq = EqGrid();
    TypeIntoCell(eq, 1, 1, "-6");
    TypeIntoCell(eq, 1, 2, "200");
    TypeIntoCell(eq, 1, 3, "1000");
    ASSERT_TRUE(doc->m_FiltersInGridMode.IsOn());

    std::string before, after;
    OnNextModal<QDialog>(
        [&](QDialog& editor)
        {
            auto* text = editor.findChild<QPlainTextEdit*>("DeviceDataText");
            ASSERT_NE(text, nullptr);
            before = text->toPlainText().toStdString();
            text->setFocus();
            QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Return);
            PressCommandKeys(text);
            QTest::keyClicks(text, "! note");
            PressCommandKeys(text);
            after = text->toPlainText().toStdString();
            editor.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                               "/command_keys_device_data_editor.png");
            editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            if (editor.isVisible()) // the text refused
                editor.reject();
        });
    ASSERT_TRUE(app->ExecuteCommand(CDeviceDataCommands::kEditDeviceData));
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(after, before + "\n! note");

    // Saved as the user has it: the lines shown, and the note.
    const std::string path = folder.Path("speaker.eq");
    dialogs.answers = {path};
    ASSERT_TRUE(app->ExecuteCommand(CDeviceDataCommands::kSaveAsDeviceData));
    // What the editor held, line by line in the chip's CR LF, the name line naming the file.
    const auto linesOf = [](const std::string& text, const char* end)
    {
        std::vector<std::string> lines;
        for (std::size_t start = 0, at = 0; at != std::string::npos && start < text.size();
             start = at + std::strlen(end))
        {
            at = text.find(end, start);
            lines.push_back(text.substr(start, at == std::string::npos ? at : at - start));
        }
        return lines;
    };
    std::vector<std::string> expected = linesOf(after, "\n");
    const std::vector<std::string> written = linesOf(ReadFileBytes(path), "\r\n");
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(expected[0].rfind("! NAME: ", 0), 0u);
    expected[0] = "! NAME: " + path;
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(messages.texts.empty());
}

// The filter editor's grid reads keys itself: one with Alt or Meta held starts no edit of
// the cell clicked, and types nothing into an edit under way; typing then goes on.
TEST_F(CommandKeysTest, TheGridAndItsCellEditorTakeNoKeyWithAltOrMetaHeld)
{
    CFilterEditGrid& eq = EqGrid();
    eq.window()->show();
    TypeIntoCell(eq, 1, 1, "-6");
    ClickCell(eq, 1, 2);
    PressCommandKeys(&eq);
    EXPECT_FALSE(eq.IsEditing());
    EXPECT_EQ(eq.GetTextMatrix(1, 2), "");
    QTest::keyClicks(&eq, "2");
    ASSERT_TRUE(eq.IsEditing());
    PressCommandKeys(&eq.CellEdit());
    QTest::keyClicks(&eq.CellEdit(), "00");
    EXPECT_EQ(eq.CellEdit().text().toStdString(), "200");
    QTest::keyClick(&eq.CellEdit(), Qt::Key_Return);
    EXPECT_EQ(eq.GetTextMatrix(1, 2), "200");
    EXPECT_EQ(eq.GetTextMatrix(1, 1), "-6");
    eq.window()->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/command_keys_filter_grid.png");
}

// A text box of a dialog: the Log Sample count.
TEST_F(CommandKeysTest, ADialogsTextBoxTakesNoKeyWithAltOrMetaHeld)
{
    std::string typed;
    OnNextModal<QDialog>(
        [&](QDialog& dialog)
        {
            auto* box = dialog.findChild<QLineEdit*>();
            ASSERT_NE(box, nullptr);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, "50");
            PressCommandKeys(box);
            QTest::keyClicks(box, "0");
            typed = box->text().toStdString();
            QTest::keyClick(box, Qt::Key_Return);
            if (dialog.isVisible()) // the count refused
                dialog.reject();
        });
    long nPoints = 300;
    EXPECT_TRUE(app->AskLogSamplePoints(nPoints));
    EXPECT_EQ(typed, "500");
    EXPECT_EQ(nPoints, 500);
}
} // namespace
