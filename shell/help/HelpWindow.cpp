/*
 * Shows help as a top-level window with a topic list beside a text browser, and Back, Forward and
 * Contents buttons above them. The topics come from HelpTopics::All, and each list item stores its
 * topic id under kTopicRole. ShowTopic loads a topic's page into the browser; the browser's
 * sourceChanged then selects the matching list item, found through TopicOf, which reads the topic
 * from the page's file name. Back and Forward move through the browser's history and are enabled
 * by its availability signals.
 */
#include "shell/help/HelpWindow.h"

#include "shell/help/HelpTopics.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{
// Which topic a list item stands for.
constexpr int kTopicRole = Qt::UserRole;

QPushButton* AddButton(QHBoxLayout* pRow, const char* pText, const char* pName)
{
    // Created without a parent; it is parented once the row's layout is installed on the window
    // through the main layout.
    auto* button = new QPushButton(pText);
    button->setObjectName(pName);
    pRow->addWidget(button);
    return button;
}
} // namespace

CHelpWindow::CHelpWindow(QWidget* pParent)
    : QWidget(pParent, Qt::Window), m_pBrowser(new QTextBrowser), m_pTopics(new QListWidget)
{
    setWindowTitle("Morvane Help");
    setObjectName("HelpWindow");
    m_pBrowser->setObjectName("HelpPage");
    // Links to outside pages are not handed to the system's web browser.
    m_pBrowser->setOpenExternalLinks(false);
    m_pTopics->setObjectName("HelpTopics");
    for (const CHelpTopic& topic : HelpTopics::All())
    {
        auto* item = new QListWidgetItem(QString::fromUtf8(topic.title), m_pTopics);
        item->setData(kTopicRole, QString::fromUtf8(topic.id));
    }

    auto* buttons = new QHBoxLayout;
    QPushButton* back = AddButton(buttons, "< &Back", "HelpBack");
    QPushButton* forward = AddButton(buttons, "&Forward >", "HelpForward");
    QPushButton* contents = AddButton(buttons, "&Contents", "HelpContents");
    buttons->addStretch(1);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_pTopics);
    splitter->addWidget(m_pBrowser);
    splitter->setStretchFactor(1, 1);
    // Starts the list at 200 pixels and the browser at 560; the stretch factor set above gives any
    // extra width to the browser.
    splitter->setSizes({200, 560});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(800, 600);

    // Both buttons stay disabled until the browser reports that it has history in that direction.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_pBrowser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(HelpTopics::kContents); });
    // Keeps the list selection in step with the page shown, whether it came from the list, Back,
    // Forward or a link inside a page.
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& page) { SelectTopicOf(page); });
    // A click on a topic opens it, and so does Return on the topic highlighted.
    const auto open = [this](QListWidgetItem* item)
    { ShowTopic(item->data(kTopicRole).toString().toStdString()); };
    // On some platforms a single click emits both signals; the second ShowTopic finds its topic
    // already shown, so it only brings the window forward again.
    connect(m_pTopics, &QListWidget::itemClicked, this, open);
    connect(m_pTopics, &QListWidget::itemActivated, this, open);
}

void CHelpWindow::ShowTopic(const std::string& topic)
{
    // An unknown id falls back to the contents page.
    const std::string shown = HelpTopics::Exists(topic) ? topic : HelpTopics::kContents;
    // The page is loaded only when it differs from the one shown.
    if (CurrentTopic() != shown)
        m_pBrowser->setSource(QUrl(QString::fromStdString(HelpTopics::PageUrl(shown))));
    // Restores the window if it was minimized and brings it to the front.
    showNormal();
    raise();
    activateWindow();
}

std::string CHelpWindow::CurrentTopic() const
{
    return TopicOf(m_pBrowser->source());
}

std::string CHelpWindow::TopicOf(const QUrl& page)
{
    const QString name = page.fileName();
    // For example, "filters.html" gives "filters"; chopped(5) drops the five characters of
    // ".html". A name with any other ending, or an empty URL, gives an empty string.
    return name.endsWith(".html") ? name.chopped(5).toStdString() : std::string();
}

std::string CHelpWindow::PageText() const
{
    return m_pBrowser->toPlainText().toStdString();
}

void CHelpWindow::SelectTopicOf(const QUrl& page)
{
    const QString topic = QString::fromStdString(TopicOf(page));
    // The loop does not stop at a match, so if two items shared an id, the last one would end up
    // selected; with no match, the current row is left as it was.
    for (int i = 0; i < m_pTopics->count(); ++i)
        if (m_pTopics->item(i)->data(kTopicRole).toString() == topic)
            m_pTopics->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
}
