#include "framework/ui/PrintableCanvas.h"

#include "framework/core/Services.h"
#include "framework/ui/ViewPrinting.h"

void CPrintableCanvas::OnFilePrint()
{
    if (!OnUpdateFilePrint())
        return;
    if (!PrintViewWithDialog(this, [this](CDC* pDC) { DrawPage(pDC); }))
        Services::MessageBox().Show("The printer could not be started.  Nothing was printed.");
}

void CPrintableCanvas::OnFilePrintPreview()
{
    if (!OnUpdateFilePrint())
        return;
    PreviewView(this, [this](CDC* pDC) { DrawPage(pDC); });
}

bool CPrintableCanvas::PrintTo(QPrinter& printer)
{
    return PrintViewTo(printer, [this](CDC* pDC) { DrawPage(pDC); });
}

void CPrintableCanvas::DrawPage(CDC* pDC)
{
    OnDraw(pDC);
    // The drawing laid the view out for the page: its canvas, plot area and curves. The
    // pointer maps through the screen's layout, so the screen's is made again before any
    // click can come, and the window is painted afresh.
    Redraw(true);
    Invalidate(true);
}

std::optional<CCommandState> CPrintableCanvas::GetCommandState(int id)
{
    if (id != ID_FILE_PRINT && id != ID_FILE_PRINT_PREVIEW)
        return std::nullopt;
    return CCommandState{OnUpdateFilePrint(), false};
}

void CPrintableCanvas::OnCommand(int id)
{
    if (id == ID_FILE_PRINT)
        OnFilePrint();
    else if (id == ID_FILE_PRINT_PREVIEW)
        OnFilePrintPreview();
}
