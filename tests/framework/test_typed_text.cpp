// Which key presses type, offscreen: a key with Alt or Meta held types nothing into a text
// box, a spin box, an editable combo box or a grid once the application keeps command keys
// out (CTypedTextOnly), while plain and shifted keys type, Ctrl's commands (select all) still
// work there, and a menu still takes its Alt+letter. Without the filter Qt's text boxes typed
// Alt+F as "f".
#include "framework/ui/TypedText.h"
#include "tests/framework/QtTestApp.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
struct CKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Keys that are commands: a character with Alt or Meta held, or both with others.
const CKey kCommandKeys[] = {
    {Qt::Key_F, Qt::AltModifier, "Alt+F"},
    {Qt::Key_E, Qt::AltModifier, "Alt+E"},
    {Qt::Key_E, Qt::MetaModifier, "Meta+E"},
    {Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+X"},
    {Qt::Key_G, Qt::AltModifier | Qt::ShiftModifier, "Alt+Shift+G"},
    {Qt::Key_5, Qt::AltModifier | Qt::KeypadModifier, "Alt+keypad 5"},
};

TEST(IsTypedText, IsAPrintableCharacterWithoutAltCtrlOrMeta)
{
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool bTyped;
    } cases[] = {
        {Qt::NoModifier, "f", true},
        {Qt::ShiftModifier, "F", true},
        {Qt::KeypadModifier, "5", true},
        {Qt::GroupSwitchModifier, "@", true},
        {Qt::AltModifier, "f", false},
        {Qt::MetaModifier, "f", false},
        {Qt::ControlModifier, "f", false},
        {Qt::ControlModifier, "\x06", false},
        {Qt::ControlModifier | Qt::AltModifier, "f", false},
        {Qt::NoModifier, "", false},
        {Qt::NoModifier, "\r", false},
        {Qt::NoModifier, "\t", false},
    };
    for (const auto& c : cases)
    {
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_F, c.modifiers, c.text);
        EXPECT_EQ(IsTypedText(event), c.bTyped)
            << c.text.toStdString() << " with " << int(c.modifiers);
    }
}

class TypedTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApp();
        filter = std::make_unique<CTypedTextOnly>(nullptr);
    }

    std::unique_ptr<CTypedTextOnly> filter;
};

// A widget that takes typing, and what it holds as text.
struct CTextTaker
{
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<QString(QWidget&)> text;
};

const CTextTaker kTakers[] = {
    {"line edit", [] { return std::make_unique<QLineEdit>("1"); },
     [](QWidget& w) { return static_cast<QLineEdit&>(w).text(); }},
    {"plain text edit", [] { return std::make_unique<QPlainTextEdit>("1"); },
     [](QWidget& w) { return static_cast<QPlainTextEdit&>(w).toPlainText(); }},
    {"spin box",
     []
     {
         auto box = std::make_unique<QSpinBox>();
         box->setRange(0, 100000);
         box->setValue(1);
         return box;
     },
     [](QWidget& w) { return static_cast<QSpinBox&>(w).text(); }},
    {"editable combo box",
     []
     {
         auto box = std::make_unique<QComboBox>();
         box->setEditable(true);
         box->setEditText("1");
         return box;
     },
     [](QWidget& w) { return static_cast<QComboBox&>(w).currentText(); }},
};

TEST_F(TypedTextTest, AKeyWithAltOrMetaHeldTypesNothingIntoATextBox)
{
    for (const CTextTaker& taker : kTakers)
    {
        SCOPED_TRACE(taker.name);
        const std::unique_ptr<QWidget> widget = taker.make();
        widget->show();
        widget->setFocus();
        QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget.get();
        if (auto* box = qobject_cast<QComboBox*>(widget.get()))
            target = box->lineEdit();
        QTest::keyClick(target, Qt::Key_End);
        for (const CKey& key : kCommandKeys)
        {
            QTest::keyClick(target, key.key, key.modifiers);
            EXPECT_EQ(taker.text(*widget).toStdString(), "1") << key.name;
        }
        // Typing types, shifted or on the keypad.
        QTest::keyClick(target, Qt::Key_2);
        QTest::keyClick(target, Qt::Key_3, Qt::KeypadModifier);
        EXPECT_EQ(taker.text(*widget).toStdString(), "123");
        // Ctrl's commands go on: all of it selected, typing replaces it.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_4);
        EXPECT_EQ(taker.text(*widget).toStdString(), "4");
    }
}

TEST_F(TypedTextTest, AKeyWithAltOrMetaHeldStartsNoEditInAGrid)
{
    QTableWidget grid(2, 2);
    grid.setEditTriggers(QAbstractItemView::AnyKeyPressed);
    grid.setItem(0, 0, new QTableWidgetItem("1"));
    grid.show();
    grid.setFocus();
    grid.setCurrentCell(0, 0);
    for (const CKey& key : kCommandKeys)
    {
        QTest::keyClick(&grid, key.key, key.modifiers);
        EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr) << key.name << ": an edit";
        EXPECT_EQ(grid.item(0, 0)->text().toStdString(), "1") << key.name;
    }
    QTest::keyClick(&grid, Qt::Key_7);
    QLineEdit* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "typing starts an edit";
    EXPECT_EQ(editor->text().toStdString(), "7");
}

TEST_F(TypedTextTest, AMenuStillTakesItsAltLetter)
{
    QMenu menu;
    QAction* exit = menu.addAction("E&xit");
    bool bTriggered = false;
    QObject::connect(exit, &QAction::triggered, [&] { bTriggered = true; });
    menu.popup(QPoint(10, 10));
    QTest::keyClick(&menu, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(bTriggered);
}
} // namespace
