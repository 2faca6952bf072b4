/*
 * Puts a plain text view on the application's text file, above a status row with the file's name,
 * its edited and read-only marks, and the caret's place. The document belongs to the TextFile, so
 * the text outlasts the panel, whose own saved state is only wrapping and the lock. UpdateStatus()
 * rebuilds the whole row from the current state, and runs when the file reports a change, the
 * caret moves or the lock is switched.
 */
#include "EditorPanel.h"

#include "../Appearance.h"

#include <kivui/utility/OS_Menu.h>

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>

namespace workbench {

namespace {

constexpr unsigned kWrapCommand = 1;
constexpr char kWrapKey[] = "Wrap";
constexpr char kLockedKey[] = "Locked";
constexpr int kFontSize = 12;
constexpr int kStatusPadding = 4;

QPlainTextEdit* MakeEdit(QTextDocument& document)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(Scaled(kFontSize));
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    document.setDefaultFont(font);
    // The flag is read before the margin changes, since that change would set it. A later panel on
    // the same document finds the margin in place and skips this block, so the undo history
    // survives.
    if (bool const modified = document.isModified(); document.documentMargin() != Scaled(kTextMargin))
    {
        // Qt counts a change of margin as an edit.
        document.setDocumentMargin(Scaled(kTextMargin));
        // Without this, an undo could step back to the old margin.
        document.clearUndoRedoStacks();
        document.setModified(modified);
    }

    auto* const edit = new QPlainTextEdit;
    edit->setFont(font);
    edit->setDocument(&document);
    edit->setFrameShape(QFrame::NoFrame);
    edit->viewport()->setBackgroundRole(QPalette::Window);
    // A tab is as wide as four spaces of this font.
    edit->setTabStopDistance(QFontMetricsF(font).horizontalAdvance("    "));
    return edit;
}

QLabel* MakeStatusLabel()
{
    auto* const label = new QLabel;
    // Keeps a file name that looks like markup from being shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

EditorPanel::EditorPanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kEditor),
      mFile(application.GetTextFile()),
      mEdit(MakeEdit(mFile.GetDocument())),
      mFileName(MakeStatusLabel()),
      mPosition(MakeStatusLabel())
{
    auto* const status = new QHBoxLayout;
    status->setContentsMargins(Scaled(kTextMargin), Scaled(kStatusPadding), Scaled(kTextMargin),
                               Scaled(kStatusPadding));
    status->setSpacing(Scaled(kTextMargin));
    status->addWidget(mFileName, /*stretch=*/1);
    status->addWidget(mPosition);

    auto* const content = new QWidget;
    auto* const layout = new QVBoxLayout(content);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(mEdit);
    layout->addLayout(status);
    // Focus given to the container goes on to the text, so typing works at once.
    content->setFocusProxy(mEdit);
    SetContent(content);

    mFile.Listen(&mConnections, [this] { UpdateStatus(); });
    QObject::connect(mEdit, &QPlainTextEdit::cursorPositionChanged, &mConnections, [this] { UpdateStatus(); });
}

void EditorPanel::SetLocked(bool locked)
{
    WidgetPanel::SetLocked(locked);
    mEdit->setReadOnly(locked);
    // The status shows GetLocked(), so it is refreshed only after the base class has been told.
    UpdateStatus();
}

void EditorPanel::PopulateFlyoutMenu(kivui::utility::OS_Menu& menu)
{
    menu.AppendSeparator();
    menu.CheckItem(menu.AppendItem(u"Wrap Long Lines", kWrapCommand), IsWrapping());
}

bool EditorPanel::DoFlyoutMenuCommand(unsigned command)
{
    if (command != kWrapCommand)
        return false;
    SetWrapping(!IsWrapping());
    return true;
}

void EditorPanel::DoSaveStateData(PropList* state)
{
    state->SetValue(kWrapKey, IsWrapping());
    state->SetValue(kLockedKey, GetLocked());
}

void EditorPanel::DoLoadStateData(PropList* state)
{
    // Both go through the setters, so the view and the status row follow. With nothing saved, the
    // text wraps and is unlocked.
    SetWrapping(state->GetValueOr(kWrapKey, true));
    SetLocked(state->GetValueOr(kLockedKey, false));
}

bool EditorPanel::IsWrapping() const
{
    return mEdit->lineWrapMode() != QPlainTextEdit::NoWrap;
}

void EditorPanel::SetWrapping(bool wrap)
{
    mEdit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void EditorPanel::UpdateStatus()
{
    QTextCursor const cursor = mEdit->textCursor();
    mFileName->setText(mFile.GetName() + (mFile.GetDocument().isModified() ? "  ·  edited" : "") +
                       (GetLocked() ? "  ·  read-only" : ""));
    mPosition->setText(QString("Line %1, column %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

} // namespace workbench
