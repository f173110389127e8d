/*
 * Builds the main window around an MDI area: numbered menu sets swapped by the kind of the active
 * child frame, a toolbar sharing the same QAction per command id, a two-pane status bar, and
 * recent-file entries in the File menu. Each command action is made once per id and kept in
 * m_Actions. Triggering it runs the application's ExecuteCommand and refreshes the enabled and
 * checked states, which a 250 ms timer also refreshes. The window also holds the property-sheet
 * mini frames, created on first open from registered sheet factories. It turns a close, or a quit
 * asked from outside, into the application's calculation and unsaved-file checks.
 */
#include "shell/ui/MainFrm.h"

#include "document/MorvaneDoc.h"
#include "framework/ui/KeyboardReach.h"
#include "graph/Assert.h"
#include "shell/CommandFailure.h"
#include "shell/CommandPrompts.h"
#include "shell/ui/MDIChildFrame.h"
#include "shell/ui/MorvaneApp.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace
{
// Menu texts, button labels and prompts of every command the main window shows.
constexpr CCommandText kCommandTexts[] = {
    {57601, "&Open Raw Response File ...", "Open", "Open Raw Response File"},
    {32802, "Save Raw Response File         &Y", nullptr, nullptr},
    {32803, "Save As Raw Response File    &Z  ...", nullptr, nullptr},
    {32814, "Save As &Modified Response ...", nullptr, nullptr},
    {32774, "Op&en Desired Response File ...", nullptr, nullptr},
    {32800, "Save Desired Response Fi&le", nullptr, nullptr},
    {32805, "Save As  Des&ired Response ...", nullptr, nullptr},
    {32830, "Open Master Point File             &Q ...", nullptr, nullptr},
    {32833, "Save Master Point File              &B", nullptr, nullptr},
    {32832, "Save As Master Point File         &D ...", nullptr, nullptr},
    {32827, "Open Filter Parameter File        &H ...", nullptr, nullptr},
    {32834, "Save Fil&ter Parameters", nullptr, nullptr},
    {32835, "Save As Filter Parameters         &X ...", nullptr, nullptr},
    {32815, "Open Filter Coefficient File for &Additive Restart ...", nullptr, nullptr},
    {32775, "Save Filter &Coefficients", nullptr, nullptr},
    {32777, "Save As &Filter Coefficients ...", nullptr, nullptr},
    {32794, "&Save Output Files", "Save", "Save Output Files"},
    {57606, "P&rint Setup...", nullptr, nullptr},
    {57607, "&Print...\tCtrl+P", "Print", "Print"},
    {57609, "Print Pre&view", nullptr, nullptr},
    {57665, "E&xit", nullptr, "Quit the application"},
    {32804, "Create &New Desired Response Curve", "New Curve", "Create New Desired Response Curve"},
    {32798, "&Replace Section of Curve Graphically", "Replace",
     "Replace Section of Curve Graphically"},
    {32858, "&Log Sample Raw Curve", "Log Sample", "Log Sample Raw Curve"},
    {32859, "&Smooth Raw Curve", "Smooth", "Smooth Raw Curve"},
    {32821, "Edit Filter &Parameters...", nullptr, nullptr},
    {32822, "Edit &Master Points...", nullptr, nullptr},
    {32849, "&Copy Master Points From Curves to Edit Grid", "Pts to Grid",
     "Copy Master Points From Curves to Edit Grid"},
    {32852, "&Generate Curves from Master Points in Edit Grid", "Grid to Curves",
     "Generate Curves from Master Points in Edit Gri"},
    {32857, "Copy Generated Filters to &Edit Grid", nullptr, nullptr},
    {32823, "&Delete Filters Graphically", "Delete", "Delete Filters Graphicaly"},
    {32847, "M&ark Filters as Modifiable Graphically", "Modifiable",
     "Mark Filters as Modifiable Graphically"},
    {32848, "Mark Filters As &Fixed Graphically", "Fixed", "Mark Filters As Fixed Graphically"},
    {32877, "Mar&k Filters As Active Graphically", "Active", "Mark Filters As Active Graphically"},
    {32878, "Mark Filters As Inactive Grap&hically", "Inactive",
     "Mark Filters As Inactive Graphically"},
    {32781, "View Loud Speaker Response Window", nullptr, nullptr},
    {32782, "View Filter Definition Window", nullptr, nullptr},
    {32860, "&Speaker Response and Filters", "Original", "View Original Positions"},
    {32824, "&Phase Windows", "Phases", "View Phase Windows"},
    {32909, "&4 db and Phase Windows", "4 Windows", "View db and Phase Windows"},
    {32921, "&Reponse and Phase", "Resp+Phase", "View Response and Phase"},
    {32922, "&Filters and Filter Phases", "Filt+Phase", "View Filter and Filter Phase"},
    {32836, "&Draw Filters", "Draw", "Draw Filters"},
    {32799, "Se&ttings ...", nullptr, nullptr},
    {32854, "&Modified Response", nullptr, nullptr},
    {32856, "Modified &Response and Pause", nullptr, nullptr},
    {32787, "&Stop Calculation", "Stop", "Stop Calculation"},
    {32816, "Additive Restart Using Filter Coefficient File", nullptr, nullptr},
    {32895, "QZX2201", nullptr, nullptr},
    {32897, "QZX2202", nullptr, nullptr},
    {32898, "&DSP", nullptr, nullptr},
    {32926, "QZX2410", nullptr, nullptr},
    {32932, "QZX6060", nullptr, nullptr},
    {32899, "&Design EQ Filters", nullptr, nullptr},
    {32887, "&Loudness Filters For QZX2202", nullptr, nullptr},
    {32928, "Loudness &Filters For QZX2410", nullptr, nullptr},
    {32938, "Loudness Filters For QZX6060", nullptr, nullptr},
    {32914, "Dynamic Range &Compression For QZX2202", nullptr, nullptr},
    {32927, "Dynamic &Range Compression For QZX2410", nullptr, nullptr},
    {32937, "Dynamic &Range Compression For QZX6060", nullptr, nullptr},
    {32866, "&Run QZX2xxx Program", "QZX2xxx", "Run QZX2xxx Program"},
    {32863, "Ope&n Device Program Data File ...", nullptr, nullptr},
    {32864, "Save Device Program Data File  &J", nullptr, nullptr},
    {32865, "Save As Device Program Data   &K ...", nullptr, nullptr},
    {32867, "Ed&it Device Data ...", nullptr, nullptr},
    {32869, "Genera&te Device Data ...", nullptr, nullptr},
    {32880, "Add Device Data to Filter Parameters Grid", nullptr, nullptr},
    {32881, "Replace Filter Parameters Grid Data with QZX2xxx Data", nullptr, nullptr},
    {32882, "Replace QZX2xxx Data with Data from the Filter Parameters Grid", nullptr, nullptr},
    {32883, "Additive Restart Using QZX2xxx File", nullptr, nullptr},
    {32910, "&Generate .h File", nullptr, nullptr},
    {32911, "&Edit .h File", nullptr, nullptr},
    {32912, "&Save As .h File", nullptr, nullptr},
    {32818, "&Contents", nullptr, nullptr},
    {32819, "Calculating &Filters", nullptr, nullptr},
    {32820, "Additive &Restart", nullptr, nullptr},
    {57667, "&Help Topics", nullptr, nullptr},
    {57670, "Help", nullptr, nullptr},
    {57669, "Context Help", nullptr, nullptr},
    {57671, "Using Help", nullptr, nullptr},
    {57664, "&About Morvane...", "About", "About"},
};

// The main toolbar's buttons in order (0: a separator).
constexpr int kToolBar[] = {
    57601, 0,     32794, 0,     57607, 0,     32860, 32824, 32909, 32921, 0, 32922, 0, 32858,
    0,     32859, 0,     32804, 0,     32798, 0,     32849, 0,     32852, 0, 32836, 0, 32823,
    0,     32847, 0,     32848, 0,     32877, 0,     32878, 0,     32787, 0, 32866, 0, 57664};
} // namespace

// The viewport is watched for resizes and the application object for Quit events. CreateMenus must
// precede CreateToolBar, which looks up the View menu and reuses the actions the menus made.
CMainFrame::CMainFrame(CMorvaneApp& app) : m_App(app), m_pMDIClient(new QMdiArea(this))
{
    setWindowTitle("Morvane");
    setCentralWidget(m_pMDIClient);
    m_pMDIClient->viewport()->installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // The menus follow the kind of the current window.
    connect(m_pMDIClient, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* window)
            {
                // Windows that are not CMDIChildFrame, and the null sent when no window is active,
                // leave the current menus in place.
                if (auto* frame = dynamic_cast<CMDIChildFrame*>(window))
                    ShowMenuSet(frame->GetMenuSet());
            });
    // Toolbar buttons follow the command states while the program is idle.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateCommandUI(); });
    // Polling keeps toolbar buttons, which have no aboutToShow of their own, in step with states
    // that change outside command handlers.
    idle->start(250);
}

// An id that already has an action gets it back unchanged, and the new text and prompt are
// ignored. This gives a command the same action in every menu and on the toolbar.
QAction* CMainFrame::Action(int id, const char* text, const char* prompt)
{
    if (QAction* existing = GetCommandAction(id))
        return existing;
    // The action is owned by the window. A row of the prompt table wins over the prompt argument;
    // with neither, the action gets no status tip or tooltip.
    auto* action = new QAction(QString::fromUtf8(text), this);
    // The status-bar prompt and the tooltip of the command's row; a command without a
    // row shows the prompt it was given in both places.
    if (const CCommandPrompt* row = FindCommandPrompt(id))
    {
        action->setStatusTip(QString::fromUtf8(row->prompt));
        action->setToolTip(QString::fromUtf8(row->tooltip));
    }
    else if (prompt)
    {
        action->setStatusTip(QString::fromUtf8(prompt));
        action->setToolTip(QString::fromUtf8(prompt));
    }
    connect(action, &QAction::triggered, this,
            [this, id]
            {
                // States are refreshed right after the command instead of waiting for the idle
                // timer, so a command that disables itself greys out at once.
                m_App.ExecuteCommand(id);
                UpdateCommandUI();
            });
    m_Actions[id] = action;
    return action;
}

QAction* CMainFrame::GetCommandAction(int id) const
{
    const auto found = m_Actions.find(id);
    return found == m_Actions.end() ? nullptr : found->second;
}

// Texts added through AddCommandTexts are searched first, so they override a kCommandTexts entry
// with the same id.
const CCommandText* CMainFrame::FindText(int id) const
{
    const auto extra = m_ExtraTexts.find(id);
    if (extra != m_ExtraTexts.end())
        return extra->second;
    for (const CCommandText& entry : kCommandTexts)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// For a command whose action sits in a menu titled T, the result is T's name, " > ", then the
// command's own name. The first associated menu with a non-empty title is used. Ids without a text
// give an empty string.
std::string CMainFrame::CommandName(int id) const
{
    const CCommandText* text = FindText(id);
    if (!text)
        return {};
    const std::string name = CommandNameOfMenuText(text->text);
    if (const QAction* action = GetCommandAction(id))
        for (const QObject* object : action->associatedObjects())
            if (const auto* menu = qobject_cast<const QMenu*>(object);
                menu && !menu->title().isEmpty())
                return CommandNameOfMenuText(menu->title().toStdString()) + " > " + name;
    return name;
}

// Only pointers are stored, so the texts passed in must outlive the window. A later entry with the
// same id replaces an earlier one.
void CMainFrame::AddCommandTexts(std::span<const CCommandText> texts)
{
    for (const CCommandText& text : texts)
        m_ExtraTexts[text.id] = &text;
}

QAction* CMainFrame::CommandAction(int id)
{
    if (QAction* existing = GetCommandAction(id))
        return existing;
    const CCommandText* text = FindText(id);
    // If execution goes on past the check, the unknown id still gets an action labelled "?".
    MORVANE_CHECK(text);
    if (!text)
        return Action(id, "?");
    QAction* action = Action(id, text->text, text->prompt);
    // Without a button label, the action's icon text falls back to its menu text.
    if (text->button)
        action->setIconText(QString::fromUtf8(text->button));
    return action;
}

void CMainFrame::AddMenuItems(QMenu* menu, const std::vector<int>& ids)
{
    for (int id : ids)
    {
        if (id == 0)
            menu->addSeparator();
        else
            menu->addAction(CommandAction(id));
    }
    // Each opening of the menu refreshes command states first, so its items are current between
    // idle ticks.
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandUI(); });
}

void CMainFrame::AddMenuSet(int nSet, const std::vector<CMenuLayout>& menus)
{
    // Rebuilding a set deletes its old menus. The actions survive because the window owns them,
    // and they are reused by id.
    std::vector<QMenu*>& set = m_MenuSets[nSet];
    qDeleteAll(set);
    set.clear();
    for (const CMenuLayout& layout : menus)
    {
        auto* menu = new QMenu(QString::fromStdString(layout.title), this);
        AddMenuItems(menu, layout.ids);
        KeepSharedLettersReachable(*menu);
        set.push_back(menu);
    }
    // A rebuilt set that is on show is put back on the bar so the new menus take the deleted ones'
    // place.
    if (nSet == m_nShownMenuSet)
        ShowMenuSet(nSet);
}

// An unknown set number is ignored and leaves both the bar and m_nShownMenuSet unchanged.
void CMainFrame::ShowMenuSet(int nSet)
{
    const auto found = m_MenuSets.find(nSet);
    if (found == m_MenuSets.end())
        return;
    m_nShownMenuSet = nSet;
    // clear only takes the menus off the bar; the menus themselves stay in m_MenuSets.
    menuBar()->clear();
    for (QMenu* menu : found->second)
        menuBar()->addMenu(menu);
}

// Only the set on show is searched, and the whole title including its ampersand must match, so
// "&File" is found but "File" is not.
QMenu* CMainFrame::FindMenu(const std::string& title) const
{
    const auto found = m_MenuSets.find(m_nShownMenuSet);
    if (found != m_MenuSets.end())
        for (QMenu* menu : found->second)
            if (menu->title().toStdString() == title)
                return menu;
    return nullptr;
}

void CMainFrame::CreateMenus()
{
    AddMenuSet(
        kSpeakerMenus,
        {
            {"&File", {57601, 32802, 32803, 32814, 0,     32774, 32800, 32805, 0,     32830,
                       32833, 32832, 0,     32827, 32834, 32835, 0,     32775, 32777, 32794,
                       0,     32815, 0,     32863, 32864, 32865, 0,     57606, 57607, 57609}},
            {"&Edit",
             {32804, 32798, 0,     32858, 32859, 0, 32821, 32822, 32849, 32852, 32857, 0,
              32823, 32847, 32848, 32877, 32878, 0, 32867, 32869, 0,     32880, 32881, 32882}},
            {"&View", {32781, 32782, 0, 32860, 32824, 32909, 32921, 32922, 0, 32836, 32799}},
            {"&Calculate", {32854, 32856, 32787, 0, 32816, 32883}},
            {"Dev&ice", {32895, 32897, 32898, 32926, 32932}},
            {"D&SP", {32910, 32911, 32912}},
            {"&Run", {32866}},
            {"&Design", {32899, 0, 32887, 32928, 32938, 0, 32914, 32927, 32937}},
            {"&Help", {57667, 0, 32818, 32819, 32820, 0, 57664}},
        });
    // The recent-file entries and Exit are added to this File menu object after its set was built.
    // Recent files go just above m_pRecentSeparator, so the menu ends with the recent files, two
    // separators and Exit.
    m_pFileMenu = FindMenu("&File");
    m_pRecentSeparator = m_pFileMenu->addSeparator();
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(Action(57665, "E&xit", "Quit the application"));
    // These lookups succeed because AddMenuSet has just made actions for both ids.
    GetCommandAction(57601)->setShortcut(QKeySequence::Open);
    GetCommandAction(57607)->setShortcut(QKeySequence::Print);
    // File New has no menu item, only its accelerator.
    QAction* fileNew =
        Action(CMorvaneApp::ID_FILE_NEW, "New", "Create a New Desired Response File");
    fileNew->setShortcut(QKeySequence::New);
    // Added to the window itself so its shortcut works although no menu or toolbar holds it.
    addAction(fileNew);
    UpdateRecentFileMenu();
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = addToolBar("Standard");
    m_wndToolBar->setObjectName("MainToolBar");
    for (int id : kToolBar)
    {
        if (id == 0)
        {
            m_wndToolBar->addSeparator();
            continue;
        }
        // Menus show the text, the toolbar the short label.
        m_wndToolBar->addAction(CommandAction(id));
    }
    QMenu* view = FindMenu("&View");
    view->addSeparator();
    // The toolbar's own toggle action keeps its check mark in step with the toolbar's visibility.
    QAction* toolBarItem = m_wndToolBar->toggleViewAction();
    toolBarItem->setText("T&oolbar");
    toolBarItem->setStatusTip("Show or hide the toolbar");
    toolBarItem->setToolTip("Toolbar");
    view->addAction(toolBarItem);
    // A plain checkable action that starts checked; toggling it shows or hides the status bar.
    QAction* statusBarItem = view->addAction("Status &Bar");
    statusBarItem->setStatusTip("Show or hide the status bar");
    statusBarItem->setToolTip("Status Bar");
    statusBarItem->setCheckable(true);
    statusBarItem->setChecked(true);
    connect(statusBarItem, &QAction::toggled, this,
            [this](bool bOn) { statusBar()->setVisible(bOn); });
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    m_pPromptPane = new QLabel(bar);
    m_pStatusPane = new QLabel(bar);
    // Pane 0 is fixed at thirty line heights wide; pane 1 takes the rest through its stretch of 1.
    m_pPromptPane->setFixedWidth(30 * bar->fontMetrics().height());
    bar->addWidget(m_pPromptPane);
    bar->addWidget(m_pStatusPane, 1);
    // One line of text: the bar keeps its height whatever a text holds.
    for (QLabel* pane : {m_pPromptPane, m_pStatusPane})
        pane->setFixedHeight(pane->fontMetrics().height());
    // Taken after the panes are fixed, the bar's height comes from their one-line heights.
    bar->setFixedHeight(bar->sizeHint().height());
}

CRect CMainFrame::GetMDIClientRect() const
{
    // The viewport's size at origin 0,0, in the client's own coordinates as MoveToLayout takes
    // them.
    const QSize size = m_pMDIClient->viewport()->size();
    return {0, 0, size.width(), size.height()};
}

bool CMainFrame::SetStatusText(const std::string& text)
{
    // The pane shows one line: the calculation's texts end in a line break.
    QString line = QString::fromStdString(text);
    // For example "Done\r\n" shows as "Done", and "a\r\nb" as "a b": a CRLF pair inside becomes
    // one space, not two.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    line.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
    m_pStatusPane->setText(line);
    // repaint draws at once instead of waiting for the event loop, so the text shows even if
    // control does not return there soon.
    m_pStatusPane->repaint();
    return true;
}

std::string CMainFrame::GetStatusText() const
{
    return m_pStatusPane->text().toStdString();
}

std::string CMainFrame::GetPromptText() const
{
    return m_pPromptPane->text().toStdString();
}

// A hidden bar reports 0,0 and false, so callers placing windows can leave its height out.
bool CMainFrame::GetStatusBarSize(CSize& size) const
{
    if (!statusBar()->isVisible())
    {
        size = {0, 0};
        return false;
    }
    size = {statusBar()->width(), statusBar()->height()};
    return true;
}

bool CMainFrame::IsToolBarVisible() const
{
    // isHidden rather than isVisible, so the answer holds even while the main window itself is not
    // shown.
    return !m_wndToolBar->isHidden();
}

void CMainFrame::ShowToolBar(bool bShow)
{
    m_wndToolBar->setVisible(bShow);
}

void CMainFrame::UpdateCommandUI()
{
    for (const auto& [id, action] : m_Actions)
    {
        // Exit stays enabled whatever state the application reports.
        if (id == CMorvaneApp::ID_APP_EXIT)
            continue;
        const CCommandState state = m_App.GetCommandState(id);
        action->setEnabled(state.bEnabled);
        // Once an action is checkable it stays checkable, so a later unchecked state clears the
        // mark instead of removing it.
        action->setCheckable(state.bChecked || action->isCheckable());
        action->setChecked(state.bChecked);
    }
    // The recent files open as File Open does: not while a calculation runs.
    for (std::size_t i = 0; i < m_RecentActions.size(); ++i)
        m_RecentActions[i]->setEnabled(
            m_App.GetCommandState(CMorvaneApp::ID_FILE_MRU_FIRST + int(i)).bEnabled);
}

void CMainFrame::UpdateRecentFileMenu()
{
    // The entries are rebuilt from scratch each time; deleting an action also removes it from the
    // File menu.
    for (QAction* action : m_RecentActions)
        delete action;
    m_RecentActions.clear();
    const std::vector<std::string>& files = m_App.RecentFiles();
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        const QString name = QFileInfo(QString::fromStdString(files[i])).fileName();
        // Entry i shows the accelerator digit i + 1 and only the file name, so the first file
        // reads "&1 name". The full path goes to the status tip and tooltip, and the entry's id is
        // ID_FILE_MRU_FIRST + i.
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(name), this);
        action->setStatusTip(QString::fromStdString(files[i]));
        action->setToolTip(QString::fromStdString(files[i]));
        const int id = CMorvaneApp::ID_FILE_MRU_FIRST + int(i);
        action->setEnabled(m_App.GetCommandState(id).bEnabled);
        // Unlike the handlers made by Action, these do not refresh command states after running;
        // the idle timer does that.
        connect(action, &QAction::triggered, this, [this, id] { m_App.ExecuteCommand(id); });
        m_pFileMenu->insertAction(m_pRecentSeparator, action);
        m_RecentActions.push_back(action);
    }
}

void CMainFrame::PostCommand(int id)
{
    // A zero-delay single shot runs the command after the current event has been handled, so it
    // can be posted from inside another command.
    QTimer::singleShot(0, this, [this, id] { m_App.ExecuteCommand(id); });
}

void CMainFrame::SetSheetFactory(EMiniFrame editor, CSheetFactory factory)
{
    m_SheetFactories[editor] = std::move(factory);
}

CMiniFrame* CMainFrame::GetMiniFrame(EMiniFrame editor) const
{
    // kQZX241XLoudnessEditor, and any value not listed, fall through to the second loudness frame.
    switch (editor)
    {
    case kFilterEditor:
        return m_pPropFrame;
    case kMasterPointEditor:
        return m_pMasterPtPropFrame;
    case kQZX2202LoudnessEditor:
        return m_pLoudnessPropFrame[0];
    case kQZX241XLoudnessEditor:
        break;
    }
    return m_pLoudnessPropFrame[1];
}

// Stores the new frame in the member GetMiniFrame reads, so the next open finds it.
CMiniFrame* CMainFrame::CreateMiniFrame(EMiniFrame editor, QTabWidget* sheet)
{
    switch (editor)
    {
    case kFilterEditor:
        return m_pPropFrame = new CUserCreatedFiltersFrame(this, sheet);
    case kMasterPointEditor:
        return m_pMasterPtPropFrame = new CEditMasterPointsFrame(this, sheet);
    case kQZX2202LoudnessEditor:
        return m_pLoudnessPropFrame[0] = new CEditLoudnessFiltersFrame(this, sheet);
    case kQZX241XLoudnessEditor:
        break;
    }
    return m_pLoudnessPropFrame[1] = new CEditLoudnessFiltersFrame(this, sheet);
}

CMiniFrame* CMainFrame::OpenMiniFrame(EMiniFrame editor, bool bCreateHidden)
{
    CMiniFrame* frame = GetMiniFrame(editor);
    if (!frame)
    {
        // The first open builds the sheet through the editor's registered factory. A missing
        // factory, or one that returns null, gives null and no frame.
        const auto factory = m_SheetFactories.find(editor);
        QTabWidget* sheet = factory != m_SheetFactories.end() ? factory->second() : nullptr;
        if (!sheet)
            return nullptr;
        frame = CreateMiniFrame(editor, sheet);
        // The frame is centred and every page activated before it is first shown, even when it is
        // created hidden.
        frame->CenterOn(*this);
        frame->ActivateEveryPage();
        if (!bCreateHidden)
        {
            frame->show();
            frame->BringForward();
        }
        return frame;
    }
    // An existing frame asked for hidden is returned as it is, neither shown nor hidden.
    if (bCreateHidden)
        return frame;
    if (frame->isHidden())
        frame->ShowAgain();
    frame->BringForward();
    return frame;
}

CEditLoudnessFiltersFrame* CMainFrame::GetLoudnessFrame() const
{
    const CDeviceSelection& devices = m_App.m_DeviceSelection;
    // QZX2201 and QZX2202 use the first loudness frame, QZX2410 and QZX6060 the second. The first
    // matching mode wins; with no mode on, the check fails and null is returned.
    if (devices.m_QZX2201Mode.IsOn() || devices.m_QZX2202Mode.IsOn())
        return m_pLoudnessPropFrame[0];
    if (devices.m_QZX2410Mode.IsOn() || devices.m_QZX6060Mode.IsOn())
        return m_pLoudnessPropFrame[1];
    MORVANE_CHECK_FAILED();
    return nullptr;
}

void CMainFrame::OnSpeakerResponseAndPhase()
{
    // Tiling comes last, once every frame has been shown or hidden.
    m_App.ShowFrame(ESpeakerFrame::Filter, false);
    m_App.ShowFrame(ESpeakerFrame::PhaseFilter, false);
    m_App.ShowFrame(ESpeakerFrame::Response, true);
    m_App.ShowFrame(ESpeakerFrame::Phase, true);
    m_pMDIClient->tileSubWindows();
}

void CMainFrame::OnHideLoudnessFrame()
{
    // Only the first loudness frame is hidden; the second is left as it is.
    if (m_pLoudnessPropFrame[0] && m_pLoudnessPropFrame[0]->isVisible())
        m_pLoudnessPropFrame[0]->hide();
}

bool CMainFrame::event(QEvent* event)
{
    // Menu and toolbar prompts go to pane 0; pane 1 keeps the program's status text.
    if (event->type() == QEvent::StatusTip)
    {
        // Consuming the event keeps QMainWindow from writing the tip as the status bar's temporary
        // message, which would cover both panes.
        m_pPromptPane->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The speaker windows follow the client area's size (at start-up the window manager
    // gives the main window its final size only after the windows were placed).
    if (event->type() == QEvent::Resize && watched == m_pMDIClient->viewport())
        m_App.OnMDIClientResized();
    // A quit asked of the application from outside the program (the session ending) is a
    // close of this window, as File > Exit is: the question about unsaved files comes
    // first and may keep the program open with all its windows.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit &&
        !m_App.IsEnding())
    {
        // The Quit event is consumed either way. Its acceptance follows close(), which runs
        // closeEvent below, so a refused close cancels the quit.
        event->setAccepted(close());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A running calculation is ended first; the window is closed again once it has
    // returned. Then the document may keep it open for its unsaved files.
    CMorvaneDoc* pDoc = m_App.m_pMorvaneDoc;
    if (pDoc && pDoc->IsCalculationCommandActive())
    {
        m_App.RequestQuitDuringCalculation();
        event->ignore();
        return;
    }
    if (pDoc && !pDoc->SaveModified())
    {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // The application hears of the close only after both checks have passed.
    m_App.OnMainFrameClosed();
}
