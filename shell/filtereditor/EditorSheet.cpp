/*
 * Every close of the editor runs through closeEvent, which lets the close go on only when
 * TakeTypedValues succeeds, and that commits only the edit open in the current page's grid.
 * Escape, Return and Enter ask for the same close, and showing the sheet gives that grid the
 * keyboard.
 */
#include "shell/filtereditor/EditorSheet.h"

#include "framework/ui/FieldRefusal.h"
#include "graph/ui/EditGridWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

void CEditorSheet::CloseEditor()
{
    window()->close();
}

void CEditorSheet::closeEvent(QCloseEvent* event)
{
    CloseUnlessRefused(*event, [this] { return TakeTypedValues(); });
}

bool CEditorSheet::TakeTypedValues()
{
    QWidget* page = currentWidget();
    auto* grid = page ? page->findChild<CEditGridWidget*>() : nullptr;
    // With no page or no grid there is nothing to take, so the close goes on.
    return !grid || grid->LeaveEdit();
}

bool CEditorSheet::Ask(const std::string& question)
{
    // When set, m_Ask answers the question in place of the warning box.
    if (m_Ask)
        return m_Ask(question);
    QMessageBox box(QMessageBox::Warning, windowTitle(), QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

void CEditorSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter)
    {
        CloseEditor();
        return;
    }
    QTabWidget::keyPressEvent(event);
}

void CEditorSheet::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    // Focus is set after the base show, once the page is visible.
    FocusPageGrid(currentWidget());
}

void CEditorSheet::FocusPageGrid(QWidget* page)
{
    if (auto* grid = page ? page->findChild<CEditGridWidget*>() : nullptr)
        grid->setFocus(Qt::OtherFocusReason);
}
